#pragma once

#include <cstdint>

// Inverse DCT of one 8x8 block: coefficients (natural order) times the
// quantisation values (natural order), level-shifted and clamped to 0..255,
// written as 8 rows of 8 samples `stride` bytes apart.
using JpegIdct = void (*)(const int16_t* coefficients, const uint16_t* quant, uint8_t* out,
                          int stride);

// Integer IDCT (13-bit fixed-point constants, Loeffler-Ligtenberg-Moschytz
// flow graph); the vector version gives the same samples for every block of
// 8-bit data.
void idctPortable(const int16_t* coefficients, const uint16_t* quant, uint8_t* out, int stride);
#if defined(__SSE2__)
void idctSse2(const int16_t* coefficients, const uint16_t* quant, uint8_t* out, int stride);
#endif

// The vector IDCT when wanted and built, else the portable one.
JpegIdct chooseIdct(bool useSimd);

// A block whose only coefficient is the DC term: one flat sample value.
inline uint8_t dcOnlySample(int16_t dc, uint16_t quant) {
    const int32_t value = static_cast<int16_t>(dc * quant);
    const int32_t sample = ((value + 4) >> 3) + 128;
    return static_cast<uint8_t>(sample < 0 ? 0 : (sample > 255 ? 255 : sample));
}

namespace jpeg_idct {

// Fixed-point constants: x * 2^13, rounded.
constexpr int32_t fix(double x) {
    return static_cast<int32_t>(x * 8192.0 + 0.5);
}
constexpr int32_t c0_298631336 = fix(0.298631336);
constexpr int32_t c0_390180644 = fix(0.390180644);
constexpr int32_t c0_541196100 = fix(0.541196100);
constexpr int32_t c0_765366865 = fix(0.765366865);
constexpr int32_t c0_899976223 = fix(0.899976223);
constexpr int32_t c1_175875602 = fix(1.175875602);
constexpr int32_t c1_501321110 = fix(1.501321110);
constexpr int32_t c1_847759065 = fix(1.847759065);
constexpr int32_t c1_961570560 = fix(1.961570560);
constexpr int32_t c2_053119869 = fix(2.053119869);
constexpr int32_t c2_562915447 = fix(2.562915447);
constexpr int32_t c3_072711026 = fix(3.072711026);
constexpr int constBits = 13;
constexpr int pass1Bits = 2;  // extra precision kept between the passes

}  // namespace jpeg_idct
