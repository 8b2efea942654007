/*
 * Writes an SVG document as text straight to a file. The constructor opens the file and writes the
 * opening svg element over a background rectangle, text and out() add elements, and finish writes
 * the closing tag and closes the file once. text and out() are used only after ok() reports an
 * open file.
 */
#include "svg_writer.h"

SvgWriter::SvgWriter(const std::string& path, double width, double height)
    : file_(std::fopen(path.c_str(), "w")) {
    if (file_ != nullptr) {
        std::fprintf(file_,
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" "
                     "viewBox=\"0 0 %g %g\">\n<rect width=\"100%%\" height=\"100%%\" "
                     "fill=\"#f4efe4\"/>\n",
                     width, height, width, height);
    }
}

SvgWriter::~SvgWriter() {
    finish();
}

// A second call, such as the destructor's after an explicit finish, returns the earlier result.
bool SvgWriter::finish() {
    if (file_ == nullptr) {
        return !failed_;
    }
    std::fprintf(file_, "</svg>\n");
    // The error flag is read before fclose, which can itself fail while flushing buffered output;
    // either failure makes the result false.
    failed_ = std::ferror(file_) != 0;
    failed_ = std::fclose(file_) != 0 || failed_;
    file_ = nullptr;
    return !failed_;
}

void SvgWriter::text(double x, double y, double size, const std::string& text) {
    std::fprintf(file_, "<text x=\"%.1f\" y=\"%.1f\" font-family=\"sans-serif\" font-size=\"%g\">",
                 x, y, size);
    // Escapes <, > and & so labels keep the XML well formed; other characters are written as they
    // are.
    for (char c : text) {
        switch (c) {
            case '<':
                std::fputs("&lt;", file_);
                break;
            case '>':
                std::fputs("&gt;", file_);
                break;
            case '&':
                std::fputs("&amp;", file_);
                break;
            default:
                std::fputc(c, file_);
        }
    }
    std::fputs("</text>\n", file_);
}
