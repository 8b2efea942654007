#include "assets/jpeg_idct.h"

#if defined(__SSE2__)
#include <emmintrin.h>

using namespace jpeg_idct;

namespace {

// Lanes (a, b, a, b, ...) for _mm_madd_epi16 on interleaved pairs.
inline __m128i pairOf(int32_t a, int32_t b) {
    return _mm_set_epi16(static_cast<int16_t>(b), static_cast<int16_t>(a), static_cast<int16_t>(b),
                         static_cast<int16_t>(a), static_cast<int16_t>(b), static_cast<int16_t>(a),
                         static_cast<int16_t>(b), static_cast<int16_t>(a));
}

// Interleaved pairs of the inputs of four 1-D transforms, as _mm_madd_epi16
// takes them. A pass over eight transforms runs as two halves of four, which
// leaves the compiler enough registers.
struct HalfInput {
    __m128i p04;   // (x0, x4)
    __m128i p26;   // (x2, x6)
    __m128i pSum;  // (x7 + x3, x5 + x1)
    __m128i p71;   // (x7, x1)
    __m128i p53;   // (x5, x3)
};

// The eight 32-bit outputs of the four transforms.
struct HalfOutput {
    __m128i x[8];
};

inline __m128i add(__m128i a, __m128i b) {
    return _mm_add_epi32(a, b);
}
inline __m128i sub(__m128i a, __m128i b) {
    return _mm_sub_epi32(a, b);
}

// The products are those of the portable version regrouped into pairs.
inline HalfOutput halfPass(const HalfInput& in, __m128i bias) {
    const __m128i even3 = _mm_madd_epi16(in.p26, pairOf(c0_541196100 + c0_765366865, c0_541196100));
    const __m128i even2 = _mm_madd_epi16(in.p26, pairOf(c0_541196100, c0_541196100 - c1_847759065));
    const __m128i even0 = add(_mm_madd_epi16(in.p04, pairOf(1 << constBits, 1 << constBits)), bias);
    const __m128i even1 =
        add(_mm_madd_epi16(in.p04, pairOf(1 << constBits, -(1 << constBits))), bias);
    const __m128i t10 = add(even0, even3);
    const __m128i t13 = sub(even0, even3);
    const __m128i t11 = add(even1, even2);
    const __m128i t12 = sub(even1, even2);

    const __m128i z3 = _mm_madd_epi16(in.pSum, pairOf(c1_175875602 - c1_961570560, c1_175875602));
    const __m128i z4 = _mm_madd_epi16(in.pSum, pairOf(c1_175875602, c1_175875602 - c0_390180644));
    const __m128i odd0 =
        add(_mm_madd_epi16(in.p71, pairOf(c0_298631336 - c0_899976223, -c0_899976223)), z3);
    const __m128i odd3 =
        add(_mm_madd_epi16(in.p71, pairOf(-c0_899976223, c1_501321110 - c0_899976223)), z4);
    const __m128i odd1 =
        add(_mm_madd_epi16(in.p53, pairOf(c2_053119869 - c2_562915447, -c2_562915447)), z4);
    const __m128i odd2 =
        add(_mm_madd_epi16(in.p53, pairOf(-c2_562915447, c3_072711026 - c2_562915447)), z3);

    return {{add(t10, odd3), add(t11, odd2), add(t12, odd1), add(t13, odd0), sub(t13, odd0),
             sub(t12, odd1), sub(t11, odd2), sub(t10, odd3)}};
}

// Column pass inputs from the rows x0..x7 (lane j of each is column j): the
// columns 0..3 or 4..7.
template <bool high>
inline HalfInput columnsOf(const __m128i* x) {
    const auto pair = [](__m128i a, __m128i b) {
        return high ? _mm_unpackhi_epi16(a, b) : _mm_unpacklo_epi16(a, b);
    };
    return {pair(x[0], x[4]), pair(x[2], x[6]),
            pair(_mm_add_epi16(x[7], x[3]), _mm_add_epi16(x[5], x[1])), pair(x[7], x[1]),
            pair(x[5], x[3])};
}

// Row pass inputs for four rows from their samples r[0..3]: two steps of a
// transpose leave the four samples of each column in one half of a register,
// columns (0, 1), (2, 3), (4, 5), (6, 7) in b[0..3], and the pairs are
// interleaved from there.
inline HalfInput rowsOf(const __m128i* r) {
    const __m128i a0 = _mm_unpacklo_epi16(r[0], r[1]);
    const __m128i a1 = _mm_unpackhi_epi16(r[0], r[1]);
    const __m128i a2 = _mm_unpacklo_epi16(r[2], r[3]);
    const __m128i a3 = _mm_unpackhi_epi16(r[2], r[3]);
    const __m128i b0 = _mm_unpacklo_epi32(a0, a2);
    const __m128i b1 = _mm_unpackhi_epi32(a0, a2);
    const __m128i b2 = _mm_unpacklo_epi32(a1, a3);
    const __m128i b3 = _mm_unpackhi_epi32(a1, a3);
    // High halves: columns 7 + 3 and 5 + 1.
    const __m128i sum73 = _mm_add_epi16(b3, b1);
    const __m128i sum51 = _mm_add_epi16(b2, b0);
    return {_mm_unpacklo_epi16(b0, b2), _mm_unpacklo_epi16(b1, b3),
            _mm_unpackhi_epi16(sum73, sum51), _mm_unpackhi_epi16(b3, b0),
            _mm_unpackhi_epi16(b2, b1)};
}

// Clamped bytes of four columns of four rows, one column per 32-bit lane.
template <int shift>
inline __m128i columnBytes(const __m128i* x) {
    const auto descale = [](__m128i v) { return _mm_srai_epi32(v, shift); };
    return _mm_packus_epi16(_mm_packs_epi32(descale(x[0]), descale(x[1])),
                            _mm_packs_epi32(descale(x[2]), descale(x[3])));
}

// Stores four rows from the bytes of their columns 0..3 and 4..7.
inline void storeRows(__m128i left, __m128i right, uint8_t* out, int stride) {
    const __m128i x1 = _mm_unpacklo_epi8(left, right);  // columns 0, 4 and 1, 5
    const __m128i x2 = _mm_unpackhi_epi8(left, right);  // columns 2, 6 and 3, 7
    const __m128i even = _mm_unpacklo_epi8(x1, x2);     // columns 0, 2, 4, 6
    const __m128i odd = _mm_unpackhi_epi8(x1, x2);      // columns 1, 3, 5, 7
    const __m128i rows01 = _mm_unpacklo_epi8(even, odd);
    const __m128i rows23 = _mm_unpackhi_epi8(even, odd);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), rows01);
    _mm_storeh_pd(reinterpret_cast<double*>(out + stride), _mm_castsi128_pd(rows01));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 2 * stride), rows23);
    _mm_storeh_pd(reinterpret_cast<double*>(out + 3 * stride), _mm_castsi128_pd(rows23));
}

}  // namespace

// The loops are unrolled so that r[] lives in registers, not on the stack.
void idctSse2(const int16_t* coefficients, const uint16_t* quant, uint8_t* out, int stride) {
    __m128i r[8];
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coefficients + i * 8));
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(quant + i * 8));
        r[i] = _mm_mullo_epi16(c, q);  // the low 16 bits, as the portable version keeps
    }
    constexpr int shift1 = constBits - pass1Bits;
    constexpr int shift2 = constBits + pass1Bits + 3;
    // Columns, back to 16-bit rows.
    const __m128i bias1 = _mm_set1_epi32(1 << (shift1 - 1));
    const HalfOutput left = halfPass(columnsOf<false>(r), bias1);
    const HalfOutput right = halfPass(columnsOf<true>(r), bias1);
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) {
        r[i] =
            _mm_packs_epi32(_mm_srai_epi32(left.x[i], shift1), _mm_srai_epi32(right.x[i], shift1));
    }
    // Rows, four at a time; output j of a row transform is column j.
    const __m128i bias2 = _mm_set1_epi32((1 << (shift2 - 1)) + (128 << shift2));
#pragma GCC unroll 2
    for (int top = 0; top < 8; top += 4) {
        const HalfOutput rows = halfPass(rowsOf(r + top), bias2);
        storeRows(columnBytes<shift2>(rows.x), columnBytes<shift2>(rows.x + 4), out + top * stride,
                  stride);
    }
}

#endif
