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

struct Wide {
    __m128i lo, hi;  // lanes 0..3 and 4..7 as 32-bit values
};

inline Wide dot(__m128i lo, __m128i hi, __m128i pair) {
    return {_mm_madd_epi16(lo, pair), _mm_madd_epi16(hi, pair)};
}
inline Wide operator+(Wide a, Wide b) {
    return {_mm_add_epi32(a.lo, b.lo), _mm_add_epi32(a.hi, b.hi)};
}
inline Wide operator-(Wide a, Wide b) {
    return {_mm_sub_epi32(a.lo, b.lo), _mm_sub_epi32(a.hi, b.hi)};
}
template <int shift>
inline __m128i narrow(Wide a) {
    return _mm_packs_epi32(_mm_srai_epi32(a.lo, shift), _mm_srai_epi32(a.hi, shift));
}

// The 1-D IDCT of eight columns at once, one row of the block per register.
// The products are those of the portable version regrouped into pairs.
template <int shift>
inline void pass(__m128i* r, __m128i bias) {
    const __m128i lo26 = _mm_unpacklo_epi16(r[2], r[6]);
    const __m128i hi26 = _mm_unpackhi_epi16(r[2], r[6]);
    const Wide even3 = dot(lo26, hi26, pairOf(c0_541196100 + c0_765366865, c0_541196100));
    const Wide even2 = dot(lo26, hi26, pairOf(c0_541196100, c0_541196100 - c1_847759065));
    const __m128i lo04 = _mm_unpacklo_epi16(r[0], r[4]);
    const __m128i hi04 = _mm_unpackhi_epi16(r[0], r[4]);
    const Wide biasWide{bias, bias};
    const Wide even0 = dot(lo04, hi04, pairOf(1 << constBits, 1 << constBits)) + biasWide;
    const Wide even1 = dot(lo04, hi04, pairOf(1 << constBits, -(1 << constBits))) + biasWide;
    const Wide t10 = even0 + even3;
    const Wide t13 = even0 - even3;
    const Wide t11 = even1 + even2;
    const Wide t12 = even1 - even2;

    // Odd part on the pairs (x7+x3, x5+x1), (x7, x1) and (x5, x3).
    const __m128i sum73 = _mm_add_epi16(r[7], r[3]);
    const __m128i sum51 = _mm_add_epi16(r[5], r[1]);
    const __m128i loS = _mm_unpacklo_epi16(sum73, sum51);
    const __m128i hiS = _mm_unpackhi_epi16(sum73, sum51);
    const Wide z3 = dot(loS, hiS, pairOf(c1_175875602 - c1_961570560, c1_175875602));
    const Wide z4 = dot(loS, hiS, pairOf(c1_175875602, c1_175875602 - c0_390180644));
    const __m128i lo71 = _mm_unpacklo_epi16(r[7], r[1]);
    const __m128i hi71 = _mm_unpackhi_epi16(r[7], r[1]);
    const __m128i lo53 = _mm_unpacklo_epi16(r[5], r[3]);
    const __m128i hi53 = _mm_unpackhi_epi16(r[5], r[3]);
    const Wide odd0 = dot(lo71, hi71, pairOf(c0_298631336 - c0_899976223, -c0_899976223)) + z3;
    const Wide odd3 = dot(lo71, hi71, pairOf(-c0_899976223, c1_501321110 - c0_899976223)) + z4;
    const Wide odd1 = dot(lo53, hi53, pairOf(c2_053119869 - c2_562915447, -c2_562915447)) + z4;
    const Wide odd2 = dot(lo53, hi53, pairOf(-c2_562915447, c3_072711026 - c2_562915447)) + z3;

    r[0] = narrow<shift>(t10 + odd3);
    r[7] = narrow<shift>(t10 - odd3);
    r[1] = narrow<shift>(t11 + odd2);
    r[6] = narrow<shift>(t11 - odd2);
    r[2] = narrow<shift>(t12 + odd1);
    r[5] = narrow<shift>(t12 - odd1);
    r[3] = narrow<shift>(t13 + odd0);
    r[4] = narrow<shift>(t13 - odd0);
}

inline void transpose(__m128i* r) {
    const __m128i a0 = _mm_unpacklo_epi16(r[0], r[1]);
    const __m128i a1 = _mm_unpackhi_epi16(r[0], r[1]);
    const __m128i a2 = _mm_unpacklo_epi16(r[2], r[3]);
    const __m128i a3 = _mm_unpackhi_epi16(r[2], r[3]);
    const __m128i a4 = _mm_unpacklo_epi16(r[4], r[5]);
    const __m128i a5 = _mm_unpackhi_epi16(r[4], r[5]);
    const __m128i a6 = _mm_unpacklo_epi16(r[6], r[7]);
    const __m128i a7 = _mm_unpackhi_epi16(r[6], r[7]);
    const __m128i b0 = _mm_unpacklo_epi32(a0, a2);
    const __m128i b1 = _mm_unpackhi_epi32(a0, a2);
    const __m128i b2 = _mm_unpacklo_epi32(a1, a3);
    const __m128i b3 = _mm_unpackhi_epi32(a1, a3);
    const __m128i b4 = _mm_unpacklo_epi32(a4, a6);
    const __m128i b5 = _mm_unpackhi_epi32(a4, a6);
    const __m128i b6 = _mm_unpacklo_epi32(a5, a7);
    const __m128i b7 = _mm_unpackhi_epi32(a5, a7);
    r[0] = _mm_unpacklo_epi64(b0, b4);
    r[1] = _mm_unpackhi_epi64(b0, b4);
    r[2] = _mm_unpacklo_epi64(b1, b5);
    r[3] = _mm_unpackhi_epi64(b1, b5);
    r[4] = _mm_unpacklo_epi64(b2, b6);
    r[5] = _mm_unpackhi_epi64(b2, b6);
    r[6] = _mm_unpacklo_epi64(b3, b7);
    r[7] = _mm_unpackhi_epi64(b3, b7);
}

}  // namespace

void idctSse2(const int16_t* coefficients, const uint16_t* quant, uint8_t* out, int stride) {
    __m128i r[8];
    for (int i = 0; i < 8; ++i) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coefficients + i * 8));
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(quant + i * 8));
        r[i] = _mm_mullo_epi16(c, q);  // the low 16 bits, as the portable version keeps
    }
    constexpr int shift1 = constBits - pass1Bits;
    constexpr int shift2 = constBits + pass1Bits + 3;
    pass<shift1>(r, _mm_set1_epi32(1 << (shift1 - 1)));
    transpose(r);
    pass<shift2>(r, _mm_set1_epi32((1 << (shift2 - 1)) + (128 << shift2)));
    transpose(r);
    for (int i = 0; i < 8; i += 2) {
        const __m128i bytes = _mm_packus_epi16(r[i], r[i + 1]);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i * stride), bytes);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + (i + 1) * stride),
                         _mm_unpackhi_epi64(bytes, bytes));
    }
}

#endif
