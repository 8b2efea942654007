#include "base/png_writer.h"

#include <stb/stb_image_write.h>

#include <cstring>
#include <vector>

bool writePng(const std::string& path, const uint8_t* pixels, int width, int height, int channels,
              bool bottomUp) {
    if (pixels == nullptr || width <= 0 || height <= 0 || channels < 1 || channels > 4) {
        return false;
    }
    const size_t stride = static_cast<size_t>(width) * channels;
    std::vector<uint8_t> flipped;
    if (bottomUp) {
        flipped.resize(stride * height);
        for (int row = 0; row < height; ++row) {
            std::memcpy(&flipped[stride * row], pixels + stride * (height - 1 - row), stride);
        }
        pixels = flipped.data();
    }
    return stbi_write_png(path.c_str(), width, height, channels, pixels,
                          static_cast<int>(stride)) != 0;
}
