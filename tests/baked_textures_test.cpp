// The pictures quillastra-bake writes: every file the show loads, at its
// size, as colour JPEGs; alpha companions that fit their pictures; the
// negative pattern; and a logo that traces into long contours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/logo_outlines.h"
#include "support/baked_data.h"

namespace {

struct ExpectedPicture {
    const char* name;
    int width;
    int height;
};

// Every picture the show loads, with the size the baker paints it at.
const ExpectedPicture kPictures[] = {
    {"blob41b.jpg", 256, 256},  {"gradient13.jpg", 256, 256}, {"paper.jpg", 512, 512},
    {"silent.jpg", 512, 512},   {"vornak.jpg", 256, 512},     {"vornaka.jpg", 256, 512},
    {"bl.jpg", 256, 256},       {"bla.jpg", 256, 256},        {"theman.jpg", 256, 256},
    {"butterfly.jpg", 64, 64},  {"leaf.jpg", 64, 64},         {"butt.jpg", 32, 32},
    {"pattern.jpg", 512, 512},  {"patternr.jpg", 512, 512},   {"pattern4.jpg", 256, 256},
    {"pattern5.jpg", 256, 256}, {"pattern6.jpg", 256, 256},   {"pattern3.jpg", 256, 256},
    {"walker.jpg", 1024, 128},  {"floor.jpg", 256, 256},      {"zep1.jpg", 256, 256},
    {"zepa.jpg", 256, 256},     {"psalidi1.jpg", 512, 512},   {"psalidi1a.jpg", 512, 512},
    {"psalidi2.jpg", 512, 512}, {"psalidi2a.jpg", 512, 512},  {"trnr.jpg", 128, 128},
};

std::string texturePath(const char* name) {
    return bakedData() + "/textures/" + name;
}

TEST(BakedTextures, EveryPictureTheShowLoadsIsAColourJpegOfItsSize) {
    ASSERT_FALSE(bakedData().empty());
    for (const ExpectedPicture& expected : kPictures) {
        DecodedPicture picture;
        ASSERT_TRUE(decodePicture(texturePath(expected.name), picture)) << expected.name;
        EXPECT_EQ(picture.width, expected.width) << expected.name;
        EXPECT_EQ(picture.height, expected.height) << expected.name;
        // The loaders read four bytes a pixel, which only colour JPEGs give.
        EXPECT_EQ(picture.components, 3) << expected.name;
    }
}

TEST(BakedTextures, AlphaCompanionsFitTheirPicturesAndCutSomethingOut) {
    ASSERT_FALSE(bakedData().empty());
    const char* const pairs[][2] = {{"vornak.jpg", "vornaka.jpg"},
                                    {"bl.jpg", "bla.jpg"},
                                    {"zep1.jpg", "zepa.jpg"},
                                    {"psalidi1.jpg", "psalidi1a.jpg"},
                                    {"psalidi2.jpg", "psalidi2a.jpg"}};
    for (const auto& pair : pairs) {
        DecodedPicture colour, alpha;
        ASSERT_TRUE(decodePicture(texturePath(pair[0]), colour)) << pair[0];
        ASSERT_TRUE(decodePicture(texturePath(pair[1]), alpha)) << pair[1];
        EXPECT_EQ(alpha.width, colour.width) << pair[1];
        EXPECT_EQ(alpha.height, colour.height) << pair[1];
        // The loader takes alpha from green: some of the picture is kept,
        // some cut away, and the border (the outside of the cut-out) is clear.
        size_t kept = 0, clear = 0, borderKept = 0;
        for (int y = 0; y < alpha.height; ++y) {
            for (int x = 0; x < alpha.width; ++x) {
                const uint8_t a = alpha.rgb[(size_t(y) * alpha.width + x) * 3 + 1];
                kept += a > 200;
                clear += a < 50;
                const bool border =
                    x == 0 || y == 0 || x == alpha.width - 1 || y == alpha.height - 1;
                borderKept += border && a > 50;
            }
        }
        const size_t total = size_t(alpha.width) * alpha.height;
        EXPECT_GT(kept, total / 20) << pair[1];
        EXPECT_GT(clear, total / 5) << pair[1];
        EXPECT_EQ(borderKept, 0u) << pair[1];
    }
}

TEST(BakedTextures, PatternrIsTheNegativeOfPattern) {
    ASSERT_FALSE(bakedData().empty());
    DecodedPicture pattern, negative;
    ASSERT_TRUE(decodePicture(texturePath("pattern.jpg"), pattern));
    ASSERT_TRUE(decodePicture(texturePath("patternr.jpg"), negative));
    ASSERT_EQ(pattern.rgb.size(), negative.rgb.size());
    // Each is compressed on its own, so the sum strays from 255 by the two
    // pictures' small JPEG errors, never by picture content.
    double sumError = 0.0;
    int worst = 0;
    double sumValue = 0.0;
    for (size_t i = 0; i < pattern.rgb.size(); ++i) {
        const int error = std::abs(pattern.rgb[i] + negative.rgb[i] - 255);
        sumError += error;
        worst = std::max(worst, error);
        sumValue += pattern.rgb[i];
    }
    EXPECT_LT(sumError / pattern.rgb.size(), 1.5);
    EXPECT_LE(worst, 24);
    // The pattern itself is light: multiplying by it darkens only a little.
    const double mean = sumValue / pattern.rgb.size() / 255.0;
    EXPECT_GT(mean, 0.75);
    EXPECT_LT(mean, 0.97);
}

TEST(BakedTextures, LogoTracesIntoLongContours) {
    ASSERT_FALSE(bakedData().empty());
    DecodedPicture logo;
    ASSERT_TRUE(decodePicture(texturePath("trnr.jpg"), logo));
    ASSERT_EQ(logo.width, 128);
    ASSERT_EQ(logo.height, 128);
    // As the show reads it: rows bottom first, each row mirrored.
    std::vector<uint8_t> turned(logo.rgb.size());
    int lineRed = 0, brightRed = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const uint8_t* from = &logo.rgb[(size_t(127 - y) * 128 + (127 - x)) * 3];
            std::copy(from, from + 3, &turned[(size_t(y) * 128 + x) * 3]);
            lineRed += from[0] == 255;
            brightRed += from[0] > 200;
        }
    }
    // Every line pixel decodes to a red of exactly 255, so each contour can
    // start anywhere on its line.
    EXPECT_EQ(lineRed, brightRed);
    std::vector<Path> contours;
    extractLogoOutlines(turned.data(), 128, 128, contours);
    EXPECT_GE(contours.size(), 20u);
    EXPECT_LE(contours.size(), 48u);
    int traced = 0;
    for (const Path& contour : contours) {
        EXPECT_GE(contour.count, 24) << "a speck, not a line";
        traced += contour.count;
    }
    // Nothing is left over for stray specks: each contour took its whole line.
    EXPECT_EQ(traced, brightRed);
}

}  // namespace
