// libFuzzer target: the logo tracer over any picture. Input: a 16-bit
// little-endian width, then RGB pixels, rows of that width (a part row is
// dropped). Every pixel is visited at most once, so the contours together
// hold at most one point per pixel.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/logo_outlines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const int width = data[0] | (data[1] << 8);
    if (width == 0 || width > 2048) {
        return 0;
    }
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    const int height = static_cast<int>(std::min<size_t>((size - 2) / rowBytes, 2048));
    if (height == 0) {
        return 0;
    }
    // A copy of exactly the picture, so that a read past it is caught.
    std::vector<uint8_t> rgb(data + 2, data + 2 + rowBytes * height);
    std::vector<Path> contours;
    extractLogoOutlines(rgb.data(), width, height, contours);
    size_t points = 0;
    for (const Path& contour : contours) {
        if (contour.count != static_cast<int>(contour.points.size()) || contour.count < 1) {
            __builtin_trap();
        }
        points += contour.points.size();
    }
    if (points > static_cast<size_t>(width) * height) {
        __builtin_trap();
    }
    return 0;
}
