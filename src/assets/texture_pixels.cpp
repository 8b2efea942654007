#include "assets/texture_pixels.h"

#include <algorithm>
#include <memory>
#include <string>

#include "assets/jpeg_decoder.h"

namespace {

bool fail(LoadFailure& failure, const char* text) {
    failure.text = text;
    failure.caption = "Jpg !";
    return false;
}

// A decoder over the reader's picture, or nothing when its header is refused.
std::unique_ptr<JpegDecoder> startDecoder(JpegFileReader& reader) {
    auto decoder = std::make_unique<JpegDecoder>(reader, true);
    if (decoder->errorCode != 0) {
        return nullptr;
    }
    decoder->begin();  // an error here shows in errorCode once the rows are read
    return decoder;
}

// A viewer may prefer a damaged picture to none, but is told.
void warnIfDamaged(const JpegDecoder& decoder, const char* name, LoadFailure& failure) {
    std::string reason;
    if (decoder.errorCode != 0) {
        reason = std::string(jpegErrorText(decoder.errorCode)) + " (error " +
                 std::to_string(decoder.errorCode) + ")";
    } else if (decoder.cutShort()) {
        reason = "its data ends early";
    } else {
        return;
    }
    failure.warnings.push_back(std::string(name) + ": damaged picture: " + reason +
                               "; drawing what was decoded");
}

// The next row of at least `minLength` bytes, or nullptr once the decoder
// cannot deliver one.
const uint8_t* nextRow(JpegDecoder& decoder, int minLength) {
    const uint8_t* row = nullptr;
    int length = 0;
    if (decoder.decodeRow(row, length) != 0 || row == nullptr || length < minLength) {
        return nullptr;
    }
    return row;
}

}  // namespace

bool decodeRgbPixels(JpegFileReader& reader, const char* name, bool mirror, TexturePixels& rgb,
                     LoadFailure& failure) {
    const std::unique_ptr<JpegDecoder> decoder = startDecoder(reader);
    if (!decoder) {
        return fail(failure, name);
    }
    const int width = decoder->width;
    const int height = decoder->height;
    const int inChannels = decoder->componentCount == 1 ? 1 : 4;
    rgb.width = width;
    rgb.height = height;
    rgb.bytes.assign(static_cast<size_t>(width) * height * 3, 0);
    // Row r of the picture (0 = top) is row height - 1 - r of the buffer.
    for (int r = 0; r < height; ++r) {
        const uint8_t* row = nextRow(*decoder, width * inChannels);
        if (row == nullptr) {
            continue;
        }
        uint8_t* out = rgb.bytes.data() + static_cast<size_t>(height - 1 - r) * width * 3;
        for (int x = 0; x < width; ++x) {
            const uint8_t* in = row + static_cast<size_t>(mirror ? width - 1 - x : x) * inChannels;
            uint8_t* pixel = out + static_cast<size_t>(x) * 3;
            pixel[0] = in[0];
            pixel[1] = inChannels == 1 ? in[0] : in[1];
            pixel[2] = inChannels == 1 ? in[0] : in[2];
        }
    }
    warnIfDamaged(*decoder, name, failure);
    return true;
}

bool pairAlphaPixels(const TexturePixels& rgb, JpegFileReader& alphaReader, const char* alphaName,
                     TexturePixels& rgba, LoadFailure& failure) {
    const std::unique_ptr<JpegDecoder> alpha = startDecoder(alphaReader);
    if (!alpha) {
        return fail(failure, alphaName);
    }
    const int width = alpha->width;
    const int height = alpha->height;
    // The colour rows are read at the alpha picture's size.
    if (width != rgb.width || height != rgb.height) {
        return fail(failure, alphaName);
    }
    rgba.width = width;
    rgba.height = height;
    rgba.bytes.assign(static_cast<size_t>(width) * height * 4, 0);
    const int alphaChannels = alpha->componentCount == 1 ? 1 : 4;
    const int greenOffset = alphaChannels == 1 ? 0 : 1;
    for (int r = 0; r < height; ++r) {
        const uint8_t* row = nextRow(*alpha, width * alphaChannels);
        if (row == nullptr) {
            continue;
        }
        // Row 0 of the buffer stays transparent; row 1 is written twice.
        const int d = std::max(height - 1 - r, 1);
        if (d >= height) {
            continue;
        }
        const uint8_t* source = rgb.bytes.data() + static_cast<size_t>(d) * width * 3;
        uint8_t* out = rgba.bytes.data() + static_cast<size_t>(d) * width * 4;
        for (int x = 0; x < width; ++x) {
            out[4 * x] = source[3 * x];
            out[4 * x + 1] = source[3 * x + 1];
            out[4 * x + 2] = source[3 * x + 2];
            out[4 * x + 3] = row[static_cast<size_t>(x) * alphaChannels + greenOffset];
        }
    }
    warnIfDamaged(*alpha, alphaName, failure);
    return true;
}
