#pragma once

#include <cstdint>

// One output row of YCbCr samples to 4-byte pixels R, G, B, 255 (JFIF
// equations in 16-bit fixed point). With chromaShift 1 each chroma sample
// covers two pixels. May read up to 16 samples past `width` luma samples and
// write up to 16 pixels past `width`.
using JpegColorRow = void (*)(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* out,
                              int width, int chromaShift);

void colorRowPortable(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* out,
                      int width, int chromaShift);
#if defined(__SSE2__)
void colorRowSse2(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* out, int width,
                  int chromaShift);
#endif

JpegColorRow chooseColorRow(bool useSimd);

namespace jpeg_color {

// Factors * 65536, rounded.
constexpr int32_t fix(double x) {
    return static_cast<int32_t>(x * 65536.0 + 0.5);
}
constexpr int32_t crToR = fix(1.40200);
constexpr int32_t cbToG = fix(0.34414);
constexpr int32_t crToG = fix(0.71414);
constexpr int32_t cbToB = fix(1.77200);

}  // namespace jpeg_color
