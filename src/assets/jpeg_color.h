#pragma once

#include <cstdint>

// YCbCr samples to 4-byte pixels R, G, B, 255 (JFIF equations in 16-bit fixed
// point), one or two output rows at a time. Two rows share one row of chroma,
// as when chroma is sampled once per two rows; its part of the sums is then
// worked out once for both. With chromaShift 1 each chroma sample covers two
// pixels. y1 and out1 are null for a single row. May read up to 16 samples
// past `width` luma samples and write up to 16 pixels past `width`.
using JpegColorRows = void (*)(const uint8_t* y0, const uint8_t* y1, const uint8_t* cb,
                               const uint8_t* cr, uint8_t* out0, uint8_t* out1, int width,
                               int chromaShift);

void colorRowsPortable(const uint8_t* y0, const uint8_t* y1, const uint8_t* cb, const uint8_t* cr,
                       uint8_t* out0, uint8_t* out1, int width, int chromaShift);
#if defined(__SSE2__)
void colorRowsSse2(const uint8_t* y0, const uint8_t* y1, const uint8_t* cb, const uint8_t* cr,
                   uint8_t* out0, uint8_t* out1, int width, int chromaShift);
#endif

JpegColorRows chooseColorRows(bool useSimd);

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
