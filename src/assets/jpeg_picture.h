#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A whole JPEG picture decoded by the show's own decoder into RGB bytes, rows
// top first (a grey picture repeats its value in all three).
struct RgbPicture {
    int width = 0;
    int height = 0;
    int components = 0;  // as in the file: 1 or 3
    std::vector<uint8_t> rgb;
};

// False when the file cannot be opened or decoded completely.
bool decodeJpegPicture(const std::string& path, RgbPicture& picture);
