// The pictures quillastra-bake writes: every file of the show's manifest as a
// colour JPEG the show can load; alpha companions that fit their pictures;
// the negative pattern; and a logo that traces into long contours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/logo_outlines.h"
#include "show/resource_map.h"
#include "support/baked_data.h"

namespace {

std::string bakedFile(const char* manifestPath) {
    return bakedData() + "/" + manifestPath;
}

const TextureManifestEntry& entryOf(TextureSlot slot) {
    return *std::find_if(kTextureManifest.begin(), kTextureManifest.end(),
                         [slot](const TextureManifestEntry& e) { return e.slot == slot; });
}

bool powerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

// Any picture of the manifest's names and kinds serves the show: a colour
// JPEG (the loaders read four bytes a pixel, which only colour files give)
// whose sides are powers of two, as an OpenGL 1.x driver takes them.
TEST(BakedTextures, EveryPictureTheShowLoadsIsAColourJpegOfPowerOfTwoSides) {
    ASSERT_FALSE(bakedData().empty());
    for (const char* file : kPictureFiles) {
        DecodedPicture picture;
        ASSERT_TRUE(decodePicture(bakedFile(file), picture)) << file;
        EXPECT_TRUE(powerOfTwo(picture.width) && powerOfTwo(picture.height))
            << file << ": " << picture.width << " x " << picture.height;
        EXPECT_EQ(picture.components, 3) << file;
    }
    // The walkers step through 16 x 2 square frames of their sheet.
    DecodedPicture walker;
    ASSERT_TRUE(decodePicture(bakedFile(entryOf(TextureSlot::walker).colourFile), walker));
    EXPECT_EQ(walker.width / 16, walker.height / 2);
    EXPECT_EQ(walker.width % 16, 0);
}

TEST(BakedTextures, AlphaCompanionsFitTheirPicturesAndCutSomethingOut) {
    ASSERT_FALSE(bakedData().empty());
    for (const TextureManifestEntry& entry : kTextureManifest) {
        if (entry.alphaFile == nullptr) {
            continue;
        }
        const char* const pair[2] = {entry.colourFile, entry.alphaFile};
        DecodedPicture colour, alpha;
        ASSERT_TRUE(decodePicture(bakedFile(pair[0]), colour)) << pair[0];
        ASSERT_TRUE(decodePicture(bakedFile(pair[1]), alpha)) << pair[1];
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

TEST(BakedTextures, TheNegativePatternIsTheNegativeOfThePattern) {
    ASSERT_FALSE(bakedData().empty());
    DecodedPicture pattern, negative;
    ASSERT_TRUE(decodePicture(bakedFile(entryOf(TextureSlot::pattern).colourFile), pattern));
    ASSERT_TRUE(
        decodePicture(bakedFile(entryOf(TextureSlot::patternNegative).colourFile), negative));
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
    ASSERT_TRUE(decodePicture(bakedFile(kLogoFile), logo));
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
