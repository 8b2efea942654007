// libFuzzer target: the texture loaders' rows from any two JPEG files, a
// colour picture and an alpha picture (its green), as the show pairs them.
// Input: a 16-bit little-endian length, that many bytes of the colour
// picture, the rest the alpha picture. Any bytes must give pixels of the
// picture's size, a refusal or a warning, never a crash or a bad access.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "assets/jpeg_decoder.h"
#include "assets/texture_pixels.h"

namespace {

// Large frames only repeat the same code more slowly.
bool smallEnough(const uint8_t* data, size_t size) {
    JpegFileReader reader;
    if (!reader.openMemory(data, size)) {
        return false;
    }
    JpegDecoder decoder(reader, true);
    return static_cast<int64_t>(decoder.width) * decoder.height <= (1 << 22);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const size_t colourSize = std::min<size_t>(data[0] | (data[1] << 8), size - 2);
    const uint8_t* colour = data + 2;
    const uint8_t* alpha = colour + colourSize;
    const size_t alphaSize = size - 2 - colourSize;
    if (!smallEnough(colour, colourSize) || !smallEnough(alpha, alphaSize)) {
        return 0;
    }
    JpegFileReader reader;
    if (!reader.openMemory(colour, colourSize)) {
        return 0;
    }
    LoadFailure failure;
    TexturePixels rgb;
    // The logo's rows are mirrored; the textures' are not.
    if (!decodeRgbPixels(reader, "colour", colourSize % 2 == 1, rgb, failure)) {
        return 0;
    }
    if (rgb.bytes.size() != static_cast<size_t>(rgb.width) * rgb.height * 3) {
        __builtin_trap();
    }
    if (!reader.openMemory(alpha, alphaSize)) {
        return 0;
    }
    TexturePixels rgba;
    if (!pairAlphaPixels(rgb, reader, "alpha", rgba, failure)) {
        return 0;
    }
    if (rgba.bytes.size() != static_cast<size_t>(rgb.width) * rgb.height * 4) {
        __builtin_trap();
    }
    for (int x = 0; x < rgba.width * 4; ++x) {
        if (rgba.bytes[x] != 0) {
            __builtin_trap();  // the bottom row stays transparent black
        }
    }
    return 0;
}
