/*
 * Inverse DCT of one 8x8 block in integer arithmetic, run as eight column transforms and then
 * eight row transforms through the same 1-D routine. The column pass keeps pass1Bits of extra
 * fraction. The row pass removes the remaining scale, adds the level shift of 128 and clamps to
 * bytes. chooseIdct picks this routine or the SSE2 one, which computes the same products in 16-bit
 * pairs.
 */
#include "assets/jpeg_idct.h"

using namespace jpeg_idct;

namespace {

// One 1-D pass over 8 values `step` apart. 64-bit arithmetic keeps any
// coefficient pattern, even a corrupt one, free of overflow.
struct Pass {
    int64_t out[8];
};

inline Pass idct1d(const int64_t* x, int64_t bias) {
    // Even part.
    const int64_t rot = (x[2] + x[6]) * c0_541196100;
    const int64_t even2 = rot - x[6] * c1_847759065;
    const int64_t even3 = rot + x[2] * c0_765366865;
    // The rounding bias goes into both even terms here, so every one of the eight outputs carries
    // it exactly once.
    const int64_t even0 = (x[0] + x[4]) * (1 << constBits) + bias;
    const int64_t even1 = (x[0] - x[4]) * (1 << constBits) + bias;
    const int64_t t10 = even0 + even3;
    const int64_t t13 = even0 - even3;
    const int64_t t11 = even1 + even2;
    const int64_t t12 = even1 - even2;

    // Odd part.
    const int64_t z1 = (x[7] + x[1]) * -c0_899976223;
    const int64_t z2 = (x[5] + x[3]) * -c2_562915447;
    const int64_t z5 = (x[7] + x[3] + x[5] + x[1]) * c1_175875602;
    const int64_t z3 = (x[7] + x[3]) * -c1_961570560 + z5;
    const int64_t z4 = (x[5] + x[1]) * -c0_390180644 + z5;
    const int64_t odd0 = x[7] * c0_298631336 + z1 + z3;
    const int64_t odd1 = x[5] * c2_053119869 + z2 + z4;
    const int64_t odd2 = x[3] * c3_072711026 + z2 + z3;
    const int64_t odd3 = x[1] * c1_501321110 + z1 + z4;

    // Butterfly: output k and output 7 - k share an even term, and the odd term is added to one
    // and subtracted from the other.
    return Pass{{t10 + odd3, t11 + odd2, t12 + odd1, t13 + odd0, t13 - odd0, t12 - odd1, t11 - odd2,
                 t10 - odd3}};
}

}  // namespace

void idctPortable(const int16_t* coefficients, const uint16_t* quant, uint8_t* out, int stride) {
    int64_t workspace[64];
    // Columns first, kept with pass1Bits of extra precision.
    constexpr int shift1 = constBits - pass1Bits;
    for (int column = 0; column < 8; ++column) {
        int64_t x[8];
        for (int row = 0; row < 8; ++row) {
            const int i = row * 8 + column;
            // The product is cut to 16 bits, as _mm_mullo_epi16 does in the vector version, so
            // that both give equal samples.
            x[row] = static_cast<int16_t>(coefficients[i] * quant[i]);
        }
        const Pass p = idct1d(x, int64_t{1} << (shift1 - 1));
        for (int row = 0; row < 8; ++row) {
            workspace[row * 8 + column] = p.out[row] >> shift1;
        }
    }
    // Then rows, with the level shift folded into the rounding.
    constexpr int shift2 = constBits + pass1Bits + 3;
    const int64_t bias = (int64_t{1} << (shift2 - 1)) + (int64_t{128} << shift2);
    for (int row = 0; row < 8; ++row) {
        const Pass p = idct1d(workspace + row * 8, bias);
        uint8_t* line = out + row * stride;
        for (int column = 0; column < 8; ++column) {
            const int64_t v = p.out[column] >> shift2;
            line[column] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
        }
    }
}

JpegIdct chooseIdct(bool useSimd) {
#if defined(__SSE2__)
    if (useSimd) {
        return idctSse2;
    }
#else
    (void)useSimd;
#endif
    return idctPortable;
}
