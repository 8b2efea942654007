#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Helpers for the JPEG tests: pictures made here, JPEG files made by cjpeg,
// reference decodes by djpeg, and decodes by the show's decoder.

namespace jpeg_test {

using Bytes = std::vector<uint8_t>;

struct TestImage {
    int width = 0;
    int height = 0;
    int channels = 0;  // 1 grey, 3 RGB
    Bytes pixels;
};

// A PPM (or PGM when grey) of gradients, hard edges and noise.
Bytes syntheticPnm(int width, int height, bool grey);

// cjpeg with the given options over a PNM; fails the test if cjpeg fails.
Bytes runCjpeg(const Bytes& pnm, const std::string& options);

// djpeg -dct int -nosmooth; warnings (such as a cut-off file) are allowed.
TestImage runDjpeg(const Bytes& jpeg);

struct DecodeOutcome {
    int32_t headerCode = 0;  // errorCode after construction
    int32_t beginCode = 0;
    int32_t finalCode = 0;  // errorCode after all rows
    bool cutShort = false;  // the decoder found the data ending early
    int rowsDelivered = 0;
    bool rowsWellFormed = true;  // every row of the right length, colour pixels' 4th byte 255
    TestImage image;             // the delivered rows, RGB or grey
};

// Decodes from memory with the show's decoder, asking for every row.
DecodeOutcome decodeWithShowDecoder(const Bytes& jpeg, bool useSimd);

// Offset of the first marker segment `marker` (0xFF at the offset), or -1.
// Walks segments from SOI; stops at the first scan unless marker is SOS.
int findSegment(const Bytes& jpeg, int marker);

std::string tempPath(const std::string& name);
Bytes readFile(const std::string& path);
void writeFile(const std::string& path, const Bytes& bytes);

}  // namespace jpeg_test
