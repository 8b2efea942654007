#pragma once

#include <cstdio>
#include <string>

// A small SVG document written straight to a file.
class SvgWriter {
public:
    SvgWriter(const std::string& path, double width, double height);
    ~SvgWriter();
    SvgWriter(const SvgWriter&) = delete;
    SvgWriter& operator=(const SvgWriter&) = delete;

    bool ok() const { return file_ != nullptr; }
    // Closes the document; false if anything could not be written.
    bool finish();

    FILE* out() { return file_; }
    void text(double x, double y, double size, const std::string& text);

private:
    FILE* file_;
    bool failed_ = false;
};
