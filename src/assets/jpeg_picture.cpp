/*
 * Opens the file, starts the decoder, then pulls one decoded row at a time and copies it into the
 * RGB buffer at three bytes per pixel, failing on any row that errs or has an unexpected length.
 */
#include "assets/jpeg_picture.h"

#include "assets/jpeg_decoder.h"
#include "assets/jpeg_file_reader.h"

bool decodeJpegPicture(const std::string& path, RgbPicture& picture) {
    JpegFileReader reader;
    if (!reader.open(path.c_str())) {
        return false;
    }
    JpegDecoder decoder(reader, true);
    if (decoder.errorCode != 0 || decoder.begin() != 0) {
        return false;
    }
    picture.width = decoder.width;
    picture.height = decoder.height;
    picture.components = decoder.componentCount;
    // Rows of a three-component image arrive with four bytes per pixel, of which the first three
    // are copied; grey rows have one byte per pixel, copied into all three channels.
    const int step = decoder.componentCount == 3 ? 4 : 1;
    picture.rgb.assign(size_t(decoder.width) * decoder.height * 3, 0);
    for (int y = 0; y < decoder.height; ++y) {
        const uint8_t* row = nullptr;
        int length = 0;
        if (decoder.decodeRow(row, length) != 0 || length != decoder.width * step) {
            return false;
        }
        for (int x = 0; x < decoder.width; ++x) {
            uint8_t* out = &picture.rgb[(size_t(y) * decoder.width + x) * 3];
            for (int c = 0; c < 3; ++c) {
                out[c] = row[x * step + (step == 4 ? c : 0)];
            }
        }
    }
    return decoder.errorCode == 0;
}
