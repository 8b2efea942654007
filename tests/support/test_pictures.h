#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgb8 {
    uint8_t r, g, b;
};

// Writes a w x h JPEG through cjpeg (quality 100, no chroma subsampling);
// false if cjpeg failed.
bool writeTestJpeg(const std::string& path, int w, int h,
                   const std::function<Rgb8(int x, int y)>& pixel);

bool writeTestBytes(const std::string& path, const std::vector<uint8_t>& bytes);
