/*
 * Builds lookup tables for the JFIF YCbCr-to-RGB conversion and converts one or two rows of
 * samples into R, G, B, 255 pixels with them. The tables are made once, on first use, and shared
 * by every call. chooseColorRows returns the SSE2 row function when the build has SSE2 and the
 * caller asks for it, and otherwise this portable one.
 */
#include "assets/jpeg_color.h"

using namespace jpeg_color;

namespace {

struct ColorTables {
    int32_t red[256];  // chroma offsets added to luma
    int32_t blue[256];
    int32_t greenCb[256];  // green is (greenCb + greenCr) >> 16
    int32_t greenCr[256];
};

// Index i is a chroma byte, centred as c = i - 128; e.g. red[255] = (91881 * 127 + 32768) >> 16 =
// 178, so luma 200 with that Cr gives 378, clamped to 255.
ColorTables makeTables() {
    ColorTables t{};
    for (int i = 0; i < 256; ++i) {
        const int32_t c = i - 128;
        t.red[i] = (crToR * c + 32768) >> 16;
        t.blue[i] = (cbToB * c + 32768) >> 16;
        t.greenCb[i] = -cbToG * c;
        // The rounding half is folded into the Cr half alone, so the two green parts add up to one
        // rounded sum.
        t.greenCr[i] = -crToG * c + 32768;
    }
    return t;
}

const ColorTables& tables() {
    static const ColorTables t = makeTables();
    return t;
}

inline uint8_t clampSample(int32_t v) {
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

void colorRowPortable(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* out,
                      int width, int chromaShift) {
    const ColorTables& t = tables();
    for (int x = 0; x < width; ++x) {
        const int32_t luma = y[x];
        // A chromaShift of 1 makes pixels 2k and 2k+1 read the same chroma sample k.
        const int blue = cb[x >> chromaShift];
        const int red = cr[x >> chromaShift];
        out[4 * x + 0] = clampSample(luma + t.red[red]);
        out[4 * x + 1] = clampSample(luma + ((t.greenCb[blue] + t.greenCr[red]) >> 16));
        out[4 * x + 2] = clampSample(luma + t.blue[blue]);
        out[4 * x + 3] = 255;
    }
}

}  // namespace

void colorRowsPortable(const uint8_t* y0, const uint8_t* y1, const uint8_t* cb, const uint8_t* cr,
                       uint8_t* out0, uint8_t* out1, int width, int chromaShift) {
    colorRowPortable(y0, cb, cr, out0, width, chromaShift);
    if (y1 != nullptr) {
        colorRowPortable(y1, cb, cr, out1, width, chromaShift);
    }
}

JpegColorRows chooseColorRows(bool useSimd) {
#if defined(__SSE2__)
    if (useSimd) {
        return colorRowsSse2;
    }
#else
    (void)useSimd;
#endif
    return colorRowsPortable;
}
