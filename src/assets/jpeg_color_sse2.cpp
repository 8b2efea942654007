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

// Eight pixels: luma and centred chroma as 16-bit lanes, to clamped 16-bit R, G, B.
inline void convert8(__m128i y, __m128i cb, __m128i cr, __m128i& r, __m128i& g, __m128i& b) {
    const __m128i one = _mm_set1_epi16(1);
    const __m128i redPair = pairConstant(crToR - 65536, -32768);
    const __m128i bluePair = pairConstant(cbToB - 131072, -32768);
    const __m128i greenPair = pairConstant(-cbToG, -(crToG / 2));
    const __m128i half = _mm_set1_epi32(32768);

    const __m128i red = high16(_mm_madd_epi16(_mm_unpacklo_epi16(cr, one), redPair),
                               _mm_madd_epi16(_mm_unpackhi_epi16(cr, one), redPair));
    const __m128i blue = high16(_mm_madd_epi16(_mm_unpacklo_epi16(cb, one), bluePair),
                                _mm_madd_epi16(_mm_unpackhi_epi16(cb, one), bluePair));
    const __m128i cr2 = _mm_add_epi16(cr, cr);
    const __m128i green =
        high16(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(cb, cr2), greenPair), half),
               _mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(cb, cr2), greenPair), half));

    const __m128i yPlusOne = _mm_add_epi16(y, one);
    r = _mm_add_epi16(_mm_add_epi16(yPlusOne, cr), red);
    g = _mm_add_epi16(y, green);
    b = _mm_add_epi16(_mm_add_epi16(yPlusOne, _mm_add_epi16(cb, cb)), blue);
}

}  // namespace

void colorRowSse2(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* out, int width,
                  int chromaShift) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i centre = _mm_set1_epi16(128);
    const __m128i opaque = _mm_set1_epi8(static_cast<char>(0xFF));
    for (int x = 0; x < width; x += 16) {
        const __m128i luma = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + x));
        __m128i blue8, red8;
        if (chromaShift == 0) {
            blue8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cb + x));
            red8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cr + x));
        } else {
            const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cb + x / 2));
            const __m128i r = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cr + x / 2));
            blue8 = _mm_unpacklo_epi8(b, b);
            red8 = _mm_unpacklo_epi8(r, r);
        }
        __m128i r0, g0, b0, r1, g1, b1;
        convert8(_mm_unpacklo_epi8(luma, zero),
                 _mm_sub_epi16(_mm_unpacklo_epi8(blue8, zero), centre),
                 _mm_sub_epi16(_mm_unpacklo_epi8(red8, zero), centre), r0, g0, b0);
        convert8(_mm_unpackhi_epi8(luma, zero),
                 _mm_sub_epi16(_mm_unpackhi_epi8(blue8, zero), centre),
                 _mm_sub_epi16(_mm_unpackhi_epi8(red8, zero), centre), r1, g1, b1);
        const __m128i red = _mm_packus_epi16(r0, r1);
        const __m128i green = _mm_packus_epi16(g0, g1);
        const __m128i blue = _mm_packus_epi16(b0, b1);
        const __m128i rgLo = _mm_unpacklo_epi8(red, green);
        const __m128i rgHi = _mm_unpackhi_epi8(red, green);
        const __m128i baLo = _mm_unpacklo_epi8(blue, opaque);
        const __m128i baHi = _mm_unpackhi_epi8(blue, opaque);
        __m128i* dst = reinterpret_cast<__m128i*>(out + 4 * x);
        _mm_storeu_si128(dst + 0, _mm_unpacklo_epi16(rgLo, baLo));
        _mm_storeu_si128(dst + 1, _mm_unpackhi_epi16(rgLo, baLo));
        _mm_storeu_si128(dst + 2, _mm_unpacklo_epi16(rgHi, baHi));
        _mm_storeu_si128(dst + 3, _mm_unpackhi_epi16(rgHi, baHi));
    }
}

#endif
