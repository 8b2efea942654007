#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Baseline JPEG through libjpeg-turbo: three components, no chroma
// subsampling, the accurate integer DCT and optimised Huffman tables, so the
// same pixels always give the same bytes.
struct JpegSettings {
    int quality = 92;
    // The pixels are already Y, Cb, Cr: they are stored without conversion.
    // Lets a colour that lies outside RGB (red that decodes above 255 and so
    // clamps to exactly 255) reach the file.
    bool yccInput = false;
};

// pixels: width x height x 3 bytes, rows top first. Returns false (and says
// why on stderr) when libjpeg refuses.
bool encodeJpeg(const uint8_t* pixels, int width, int height, const JpegSettings& settings,
                std::vector<uint8_t>& out);
