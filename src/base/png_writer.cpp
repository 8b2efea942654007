/*
 * Saves pixels as a PNG file through stb_image_write. Bottom-up rows are first flipped into a
 * temporary copy. The whole file is encoded into memory before anything is written, and encoding,
 * opening, writing and closing each report failure as false.
 */
#include "base/png_writer.h"

#include <stb/stb_image_write.h>

#include <cstdio>
#include <cstring>
#include <vector>

bool writePng(const std::string& path, const uint8_t* pixels, int width, int height, int channels,
              bool bottomUp) {
    // Rejects null pixels, empty sizes and channel counts outside the 1 to 4 that the encoder
    // accepts.
    if (pixels == nullptr || width <= 0 || height <= 0 || channels < 1 || channels > 4) {
        return false;
    }
    const size_t stride = static_cast<size_t>(width) * channels;
    std::vector<uint8_t> flipped;
    if (bottomUp) {
        flipped.resize(stride * height);
        for (int row = 0; row < height; ++row) {
            // Output row r is taken from input row height - 1 - r.
            std::memcpy(&flipped[stride * row], pixels + stride * (height - 1 - row), stride);
        }
        pixels = flipped.data();
    }
    // Encoded in memory first, so that every byte's way to the file is checked
    // (a full disk must not leave a cut picture reported as written).
    std::vector<uint8_t> png;
    // The encoder calls this with each encoded chunk and passes the vector back as the context
    // pointer.
    const auto append = [](void* out, void* data, int size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        static_cast<std::vector<uint8_t>*>(out)->insert(
            static_cast<std::vector<uint8_t>*>(out)->end(), bytes, bytes + size);
    };
    if (stbi_write_png_to_func(append, &png, width, height, channels, pixels,
                               static_cast<int>(stride)) == 0) {
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // The result of fclose is checked as well, because buffered bytes reach the file there.
    return std::fclose(file) == 0 && written;
}
