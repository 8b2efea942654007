// Both IDCTs against a double-precision reference, with the accuracy limits
// of IEEE 1180 on blocks that come from 8-bit samples; and both colour
// conversions against the JFIF equations and each other.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "assets/jpeg_color.h"
#include "assets/jpeg_idct.h"

namespace {

// basis[x][u] of the 8-point DCT.
struct Basis {
    // at[x][u] is C(u)·cos((2x+1)uπ/16), with C(0) = √0.5. The division by 4 in transform
    // completes the 2-D scaling of (1/4)·C(u)·C(v).
    double at[8][8];
    Basis() {
        for (int x = 0; x < 8; ++x) {
            for (int u = 0; u < 8; ++u) {
                at[x][u] =
                    (u == 0 ? std::sqrt(0.5) : 1.0) * std::cos((2 * x + 1) * u * M_PI / 16.0);
            }
        }
    }
};

// Separable 2-D transform: out[b][a] = 1/4 sum in[y][x] * m(y, b) * m(x, a), where
// m(i, j) is basis[i][j] forward and basis[j][i] inverse.
void transform(const double* in, double* out, bool inverse) {
    // Static, so the cosine table is built once and shared by all 10000 blocks of every run.
    static const Basis basis;
    // For the inverse, the indices are swapped to use the transposed basis, so the same two
    // summation passes work in both directions.
    auto m = [&](int i, int j) { return inverse ? basis.at[j][i] : basis.at[i][j]; };
    double rows[64];
    for (int y = 0; y < 8; ++y) {
        for (int a = 0; a < 8; ++a) {
            double sum = 0;
            for (int x = 0; x < 8; ++x) {
                sum += in[y * 8 + x] * m(x, a);
            }
            rows[y * 8 + a] = sum;
        }
    }
    // The second pass works down the columns of the row-transformed block.
    for (int b = 0; b < 8; ++b) {
        for (int a = 0; a < 8; ++a) {
            double sum = 0;
            for (int y = 0; y < 8; ++y) {
                sum += rows[y * 8 + a] * m(y, b);
            }
            out[b * 8 + a] = sum / 4;
        }
    }
}

// peak is the largest absolute error. The Mse fields average squared errors, and the Mean fields
// average signed errors. "worstPixel" is the worst of the 64 block positions, and "overall"
// averages all 64 positions together.
struct Accuracy {
    int peak = 0;
    double worstPixelMse = 0, overallMse = 0, worstPixelMean = 0, overallMean = 0;
};

// Random spatial blocks in [-range, range] (limited to 8-bit samples), forward
// DCT in doubles, rounded coefficients; the reference inverse is rounded and
// level-shifted to 0..255.
Accuracy measure(JpegIdct idct, int range, int sign, std::vector<uint8_t>* outputs) {
    // The seed depends only on range, so the two signs of one range see the same samples, negated.
    std::mt19937 random(1180 + range);
    std::uniform_int_distribution<int> sample(-range, range);
    constexpr int blocks = 10000;
    double error[64] = {}, squared[64] = {};
    Accuracy a;
    // A quantisation table of ones hands the IDCT the rounded coefficients unscaled.
    const std::vector<uint16_t> ones(64, 1);
    for (int n = 0; n < blocks; ++n) {
        double spatial[64], frequency[64], inverse[64], rounded[64];
        for (double& s : spatial) {
            // Samples are clamped to -128..127 before the sign is applied, so range 300 mostly
            // produces extremes and sign -1 yields -127..128.
            s = sign * std::clamp(sample(random), -128, 127);
        }
        transform(spatial, frequency, false);
        int16_t coefficients[64];
        for (int i = 0; i < 64; ++i) {
            // A DC coefficient is at most 8·128 = 1024 in magnitude, which fits easily in int16_t.
            coefficients[i] = static_cast<int16_t>(std::lround(frequency[i]));
            rounded[i] = coefficients[i];
        }
        uint8_t out[64];
        idct(coefficients, ones.data(), out, 8);
        // The reference inverts the rounded coefficients rather than the spatial block, so only
        // the IDCT's own error is measured.
        transform(rounded, inverse, true);
        for (int i = 0; i < 64; ++i) {
            // The +128 level shift and the clamp to 0..255 give the reference the same sample
            // range as the IDCT's output.
            const long reference = std::clamp(std::lround(inverse[i]) + 128, 0L, 255L);
            const int e = out[i] - static_cast<int>(reference);
            a.peak = std::max(a.peak, std::abs(e));
            error[i] += e;
            squared[i] += e * e;
        }
        // When requested, all 640000 output samples are kept so two paths can be compared exactly.
        if (outputs != nullptr) {
            outputs->insert(outputs->end(), out, out + 64);
        }
    }
    for (int i = 0; i < 64; ++i) {
        a.worstPixelMse = std::max(a.worstPixelMse, squared[i] / blocks);
        // The absolute value is taken per position, so a bias at one position cannot hide behind
        // another.
        a.worstPixelMean = std::max(a.worstPixelMean, std::abs(error[i]) / blocks);
        a.overallMse += squared[i] / blocks / 64;
        a.overallMean += error[i] / blocks / 64;
    }
    // The overall mean is summed with signs and made absolute only at the end, so opposite biases
    // at different positions cancel.
    a.overallMean = std::abs(a.overallMean);
    return a;
}

// Two paths times three ranges times two signs makes twelve measured runs, each held to the same
// limits.
TEST(JpegIdct, MeetsIeee1180LimitsOnBothPaths) {
    for (const bool simd : {true, false}) {
        for (const int range : {127, 5, 300}) {
            for (const int sign : {1, -1}) {
                SCOPED_TRACE(testing::Message() << (simd ? "SSE2" : "portable") << " range "
                                                << range << " sign " << sign);
                const Accuracy a = measure(chooseIdct(simd), range, sign, nullptr);
                EXPECT_LE(a.peak, 1);
                EXPECT_LE(a.worstPixelMse, 0.06);
                EXPECT_LE(a.overallMse, 0.02);
                EXPECT_LE(a.worstPixelMean, 0.015);
                EXPECT_LE(a.overallMean, 0.0015);
            }
        }
    }
}

TEST(JpegIdct, VectorAndPortablePathsAgreeExactly) {
    std::vector<uint8_t> vector, portable;
    measure(chooseIdct(true), 127, 1, &vector);
    measure(chooseIdct(false), 127, 1, &portable);
    EXPECT_TRUE(vector == portable);
    // A zero block and a flat one.
    const std::vector<uint16_t> quant(64, 3);
    int16_t block[64] = {};
    uint8_t a[64], b[64];
    // A block holding only a DC value is flat, so all 64 samples must equal dcOnlySample on both
    // paths.
    for (const int16_t dc : {0, 100, -300}) {
        block[0] = dc;
        chooseIdct(true)(block, quant.data(), a, 8);
        idctPortable(block, quant.data(), b, 8);
        for (int i = 0; i < 64; ++i) {
            ASSERT_EQ(a[i], dcOnlySample(dc, 3));
            ASSERT_EQ(b[i], dcOnlySample(dc, 3));
        }
    }
    // A zero DC gives the level-shift midpoint, 128.
    EXPECT_EQ(dcOnlySample(0, 3), 128);
}

TEST(JpegColor, FollowsJfifAndBothPathsAgree) {
    // Every (cb, cr) pair along one row, for a spread of luma values; the second
    // row's luma changes from pixel to pixel.
    constexpr int width = 256 * 256;
    // The buffers are 16 samples longer than width, and same() compares only the first width
    // pixels.
    constexpr size_t padded = width + 16;
    std::vector<uint8_t> y0(padded), y1(padded), cb(padded), cr(padded);
    // Four output bytes per pixel, and the fourth must be 255.
    std::vector<uint8_t> fast0(4 * padded), fast1(4 * padded), slow0(4 * padded), slow1(4 * padded);
    for (int i = 0; i < width; ++i) {
        // cb takes the low byte of i and cr the high byte, so each of the 65536 pairs appears
        // once. For example, i = 300 gives cb 44 and cr 1.
        cb[i] = static_cast<uint8_t>(i & 255);
        cr[i] = static_cast<uint8_t>(i >> 8);
        y1[i] = static_cast<uint8_t>((i * 7) % 251);
    }
    auto same = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        return std::equal(a.begin(), a.begin() + 4 * width, b.begin());
    };
    for (int luma = 0; luma < 256; luma += 15) {
        std::fill(y0.begin(), y0.end(), static_cast<uint8_t>(luma));
        // shift 0 runs last, so slow0 ends up holding the unshifted result that the JFIF check
        // below reads.
        for (const int shift : {1, 0}) {  // the unshifted result stays for the check below
            SCOPED_TRACE(testing::Message() << "luma " << luma << " shift " << shift);
            // A null second luma row and a null second output convert a single row.
            colorRowsPortable(y0.data(), nullptr, cb.data(), cr.data(), slow0.data(), nullptr,
                              width, shift);
            colorRowsPortable(y1.data(), nullptr, cb.data(), cr.data(), slow1.data(), nullptr,
                              width, shift);
            // Two rows over one chroma row at once, then each row alone.
            chooseColorRows(true)(y0.data(), y1.data(), cb.data(), cr.data(), fast0.data(),
                                  fast1.data(), width, shift);
            ASSERT_TRUE(same(fast0, slow0));
            ASSERT_TRUE(same(fast1, slow1));
            chooseColorRows(true)(y1.data(), nullptr, cb.data(), cr.data(), fast0.data(), nullptr,
                                  width, shift);
            ASSERT_TRUE(same(fast0, slow1));
            // The portable two-row form must match its own single-row results.
            colorRowsPortable(y0.data(), y1.data(), cb.data(), cr.data(), fast0.data(),
                              fast1.data(), width, shift);
            ASSERT_TRUE(same(fast0, slow0));
            ASSERT_TRUE(same(fast1, slow1));
        }
        for (int i = 0; i < width; ++i) {
            const double b = cb[i] - 128.0, r = cr[i] - 128.0;
            const double expected[3] = {luma + 1.402 * r, luma - 0.34414 * b - 0.71414 * r,
                                        luma + 1.772 * b};
            for (int c = 0; c < 3; ++c) {
                // A tolerance of 0.51 accepts rounding to the nearest integer and nothing coarser.
                ASSERT_NEAR(slow0[4 * i + c], std::clamp(expected[c], 0.0, 255.0), 0.51);
            }
            ASSERT_EQ(slow0[4 * i + 3], 255);
        }
    }
}

}  // namespace
