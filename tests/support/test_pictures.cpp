/*
 * Writes test pictures to disk: a JPEG by writing a temporary PPM beside the target and running
 * cjpeg over it, or any bytes as they are.
 */
#include "support/test_pictures.h"

#include <cstdio>
#include <cstdlib>

bool writeTestJpeg(const std::string& path, int w, int h,
                   const std::function<Rgb8(int x, int y)>& pixel) {
    const std::string ppm = path + ".ppm";
    FILE* f = std::fopen(ppm.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    // A P6 header, then w × h RGB triples row by row, as pixel gives them.
    std::fprintf(f, "P6\n%d %d\n255\n", w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgb8 p = pixel(x, y);
            const uint8_t bytes[3] = {p.r, p.g, p.b};
            std::fwrite(bytes, 1, 3, f);
        }
    }
    std::fclose(f);
    const std::string command =
        "cjpeg -quality 100 -sample 1x1 -outfile '" + path + "' '" + ppm + "'";
    const bool written = std::system(command.c_str()) == 0;
    // The PPM is removed whether or not cjpeg succeeded.
    std::remove(ppm.c_str());
    return written;
}

bool writeTestBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose is checked too, since a buffered write can fail only when flushed.
    return std::fclose(f) == 0 && written;
}
