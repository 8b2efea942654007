#include "assets/jpeg_color.h"

#if defined(__SSE2__)
#include <emmintrin.h>

using namespace jpeg_color;

namespace {

// The same integer results as the portable tables, with the multipliers split
// so that each fits a signed 16-bit lane:
//   (crToR * c + 32768) >> 16 = c + 1 + (((crToR - 65536) * c - 32768) >> 16)
//   (cbToB * c + 32768) >> 16 = 2c + 1 + (((cbToB - 131072) * c - 32768) >> 16)
//   green: (-cbToG * cb - (crToG / 2) * 2cr + 32768) >> 16
// and, with P = (2c * m) >> 16 (the high half of a 16-bit product),
//   1 + ((m * c - 32768) >> 16) = 1 + ((P - 1) >> 1) = (P + 1) >> 1.
// Each sum is luma plus a term of the chroma alone, small enough that no
// 16-bit lane overflows before the final clamp.
static_assert(crToG % 2 == 0, "green factor must halve exactly");

// (first, second) multipliers for _mm_madd_epi16 on interleaved pairs.
inline __m128i pairConstant(int32_t first, int32_t second) {
    const uint32_t packed =
        (static_cast<uint32_t>(static_cast<uint16_t>(second)) << 16) | static_cast<uint16_t>(first);
    return _mm_set1_epi32(static_cast<int32_t>(packed));
}

inline __m128i high16(__m128i lo, __m128i hi) {
    return _mm_packs_epi32(_mm_srai_epi32(lo, 16), _mm_srai_epi32(hi, 16));
}

// What eight chroma pairs add to the luma of their pixels, per channel.
struct ChromaTerms {
    __m128i r, g, b;
};

// 1 + ((m * c - 32768) >> 16) for centred chroma c.
inline __m128i scaledPlusOne(__m128i c, int32_t m) {
    const __m128i product =
        _mm_mulhi_epi16(_mm_add_epi16(c, c), _mm_set1_epi16(static_cast<int16_t>(m)));
    return _mm_srai_epi16(_mm_add_epi16(product, _mm_set1_epi16(1)), 1);
}

// cb and cr: eight chroma bytes each in the low half of the register.
inline ChromaTerms chromaTerms(__m128i cbBytes, __m128i crBytes) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i centre = _mm_set1_epi16(128);
    const __m128i greenPair = pairConstant(-cbToG, -(crToG / 2));
    const __m128i half = _mm_set1_epi32(32768);

    const __m128i cb = _mm_sub_epi16(_mm_unpacklo_epi8(cbBytes, zero), centre);
    const __m128i cr = _mm_sub_epi16(_mm_unpacklo_epi8(crBytes, zero), centre);
    const __m128i cr2 = _mm_add_epi16(cr, cr);
    const __m128i green =
        high16(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(cb, cr2), greenPair), half),
               _mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(cb, cr2), greenPair), half));
    return {_mm_add_epi16(cr, scaledPlusOne(cr, crToR - 65536)), green,
            _mm_add_epi16(_mm_add_epi16(cb, cb), scaledPlusOne(cb, cbToB - 131072))};
}

// Each term twice, for chroma that covers two pixels: lanes 0..3 and 4..7.
inline ChromaTerms doubledLow(const ChromaTerms& t) {
    return {_mm_unpacklo_epi16(t.r, t.r), _mm_unpacklo_epi16(t.g, t.g),
            _mm_unpacklo_epi16(t.b, t.b)};
}
inline ChromaTerms doubledHigh(const ChromaTerms& t) {
    return {_mm_unpackhi_epi16(t.r, t.r), _mm_unpackhi_epi16(t.g, t.g),
            _mm_unpackhi_epi16(t.b, t.b)};
}

// Sixteen pixels: luma plus the terms of pixels 0..7 (lo) and 8..15 (hi),
// clamped, as R, G, B, 255.
inline void storePixels(const uint8_t* y, const ChromaTerms& lo, const ChromaTerms& hi,
                        uint8_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi8(static_cast<char>(0xFF));
    const __m128i luma = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y));
    const __m128i yLo = _mm_unpacklo_epi8(luma, zero);
    const __m128i yHi = _mm_unpackhi_epi8(luma, zero);
    const __m128i red = _mm_packus_epi16(_mm_add_epi16(yLo, lo.r), _mm_add_epi16(yHi, hi.r));
    const __m128i green = _mm_packus_epi16(_mm_add_epi16(yLo, lo.g), _mm_add_epi16(yHi, hi.g));
    const __m128i blue = _mm_packus_epi16(_mm_add_epi16(yLo, lo.b), _mm_add_epi16(yHi, hi.b));
    const __m128i rgLo = _mm_unpacklo_epi8(red, green);
    const __m128i rgHi = _mm_unpackhi_epi8(red, green);
    const __m128i baLo = _mm_unpacklo_epi8(blue, opaque);
    const __m128i baHi = _mm_unpackhi_epi8(blue, opaque);
    __m128i* dst = reinterpret_cast<__m128i*>(out);
    _mm_storeu_si128(dst + 0, _mm_unpacklo_epi16(rgLo, baLo));
    _mm_storeu_si128(dst + 1, _mm_unpackhi_epi16(rgLo, baLo));
    _mm_storeu_si128(dst + 2, _mm_unpacklo_epi16(rgHi, baHi));
    _mm_storeu_si128(dst + 3, _mm_unpackhi_epi16(rgHi, baHi));
}

inline __m128i load8(const uint8_t* p) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

}  // namespace

void colorRowsSse2(const uint8_t* y0, const uint8_t* y1, const uint8_t* cb, const uint8_t* cr,
                   uint8_t* out0, uint8_t* out1, int width, int chromaShift) {
    for (int x = 0; x < width; x += 16) {
        ChromaTerms lo, hi;
        if (chromaShift == 0) {
            lo = chromaTerms(load8(cb + x), load8(cr + x));
            hi = chromaTerms(load8(cb + x + 8), load8(cr + x + 8));
        } else {
            const ChromaTerms t = chromaTerms(load8(cb + x / 2), load8(cr + x / 2));
            lo = doubledLow(t);
            hi = doubledHigh(t);
        }
        storePixels(y0 + x, lo, hi, out0 + 4 * x);
        if (y1 != nullptr) {
            storePixels(y1 + x, lo, hi, out1 + 4 * x);
        }
    }
}

#endif
