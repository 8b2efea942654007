#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/texture_loader.h"
#include "assets/texture_pixels.h"
#include "show/show.h"
#include "support/gl_test.h"
#include "support/jpeg_support.h"
#include "support/test_pictures.h"

namespace {

Rgb8 grey(int, int) {
    return {128, 128, 128};
}

using TextureLoader = GlTest;

TEST_F(TextureLoader, CompressesOnlyPicturesWiderThan32) {
    auto context = std::make_unique<RenderContext>();
    const std::string dir = ::testing::TempDir();
    struct Case {
        int width;
        bool compressed;
    };
    for (const Case c : {Case{32, false}, Case{33, true}}) {
        const std::string path = dir + "wide" + std::to_string(c.width) + ".jpg";
        ASSERT_TRUE(writeTestJpeg(path, c.width, 8, grey));
        LoadFailure failure;
        ASSERT_TRUE(loadTexture(*context, path.c_str(), 40, failure));
        GLint compressed = -1;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &compressed);
        EXPECT_EQ(compressed != 0, c.compressed) << c.width;
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), textureName(context->textures, 40));
    }
}

TEST_F(TextureLoader, AlphaRowsLeaveTheBottomTransparentAndRepeatRowOne) {
    auto context = std::make_unique<RenderContext>();
    const std::string dir = ::testing::TempDir();
    // Colour rows (top first): light, mid and dark grey, which survive the
    // driver's block compression. Alpha rows: 40, 140, 240.
    const Rgb8 colours[3] = {{240, 240, 240}, {120, 120, 120}, {30, 30, 30}};
    ASSERT_TRUE(writeTestJpeg(dir + "c.jpg", 8, 3, [&](int, int y) { return colours[y]; }));
    const uint8_t alphas[3] = {40, 140, 240};
    ASSERT_TRUE(writeTestJpeg(dir + "a.jpg", 8, 3, [&](int, int y) {
        return Rgb8{alphas[y], alphas[y], alphas[y]};
    }));
    LoadFailure failure;
    ASSERT_TRUE(loadTextureWithAlpha(*context, (dir + "c.jpg").c_str(), (dir + "a.jpg").c_str(), 7,
                                     failure));
    std::vector<uint8_t> texels(8 * 3 * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    auto at = [&](int row, int channel) { return static_cast<int>(texels[row * 32 + channel]); };
    // Buffer row 0 (the picture's bottom) is transparent black; row 1 carries
    // the middle colour with the alpha of the bottom row; row 2 the top colour
    // with the top alpha. The driver compresses in blocks, so colours are
    // compared by order and alphas within a few levels.
    EXPECT_EQ(at(0, 3), 0);
    EXPECT_LT(at(0, 1), 40);
    EXPECT_NEAR(at(1, 3), 240, 6);
    EXPECT_NEAR(at(2, 3), 40, 6);
    EXPECT_GT(at(1, 1), at(0, 1) + 40);
    EXPECT_GT(at(2, 1), at(1, 1) + 60);
}

TEST_F(TextureLoader, FailuresNameTheFileAndCaption) {
    auto context = std::make_unique<RenderContext>();
    const std::string dir = ::testing::TempDir();
    ASSERT_TRUE(writeTestJpeg(dir + "ok8.jpg", 8, 8, grey));
    ASSERT_TRUE(writeTestJpeg(dir + "ok16.jpg", 16, 8, grey));
    ASSERT_TRUE(writeTestBytes(dir + "junk.jpg", {0x00, 0x11, 0x22, 0x33}));
    const std::string ok8 = dir + "ok8.jpg";
    const std::string ok16 = dir + "ok16.jpg";
    const std::string junk = dir + "junk.jpg";
    const std::string missing = dir + "missing.jpg";
    struct Case {
        const char* what;
        std::function<bool(LoadFailure&)> load;
        std::string text;
        const char* caption;
    };
    const Case cases[] = {
        {"missing colour",
         [&](LoadFailure& f) { return loadTexture(*context, missing.c_str(), 5, f); }, missing,
         "Jpg"},
        {"not a JPEG", [&](LoadFailure& f) { return loadTexture(*context, junk.c_str(), 5, f); },
         junk, "Jpg !"},
        {"missing colour with alpha",
         [&](LoadFailure& f) {
             return loadTextureWithAlpha(*context, missing.c_str(), ok8.c_str(), 5, f);
         },
         missing, "Jpg !"},
        {"missing alpha",
         [&](LoadFailure& f) {
             return loadTextureWithAlpha(*context, ok8.c_str(), missing.c_str(), 5, f);
         },
         missing, "Jpg !"},
        {"broken alpha",
         [&](LoadFailure& f) {
             return loadTextureWithAlpha(*context, ok8.c_str(), junk.c_str(), 5, f);
         },
         junk, "Jpg !"},
        {"alpha of another size",
         [&](LoadFailure& f) {
             return loadTextureWithAlpha(*context, ok8.c_str(), ok16.c_str(), 5, f);
         },
         ok16, "Jpg !"},
        {"missing pixels",
         [&](LoadFailure& f) {
             std::vector<uint8_t> rgb;
             int w = 0, h = 0;
             return loadJpegPixels(missing.c_str(), rgb, w, h, f);
         },
         missing, "Jpg !"},
    };
    for (const Case& c : cases) {
        LoadFailure failure;
        EXPECT_FALSE(c.load(failure)) << c.what;
        EXPECT_EQ(failure.text, c.text) << c.what;
        EXPECT_EQ(failure.caption, c.caption) << c.what;
    }
    EXPECT_EQ(textureName(context->textures, 5), 0u);  // nothing half made
}

TEST(TexturePixels, RowsAreTurnedByHalfACircle) {
    const std::string dir = ::testing::TempDir();
    // 2 x 2: top row dark then light, bottom row mid then white.
    const uint8_t values[2][2] = {{20, 220}, {120, 255}};
    ASSERT_TRUE(writeTestJpeg(dir + "turn.jpg", 2, 2, [&](int x, int y) {
        const uint8_t v = values[y][x];
        return Rgb8{v, v, v};
    }));
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    LoadFailure failure;
    ASSERT_TRUE(loadJpegPixels((dir + "turn.jpg").c_str(), rgb, w, h, failure));
    ASSERT_EQ(w, 2);
    ASSERT_EQ(h, 2);
    // Buffer row 0 is the bottom row, mirrored: white then mid.
    EXPECT_NEAR(rgb[0], 255, 4);
    EXPECT_NEAR(rgb[3], 120, 4);
    EXPECT_NEAR(rgb[6], 220, 4);
    EXPECT_NEAR(rgb[9], 20, 4);
}

// A picture damaged part-way keeps the rows decoded before the damage, the
// rest black, and the warning names the file and the decoder's reason; an
// undamaged one gives no warning.
TEST(TexturePixels, DamagedPicturesKeepTheirDecodedRowsAndSaySo) {
    using namespace jpeg_test;
    // 16 x 16 in two intervals of one row of 8 x 8 blocks each; naming the
    // wrong interval in the restart marker between them stops the decoder
    // after the top 8 rows.
    const Bytes good = runCjpeg(syntheticPnm(16, 16, false), "-sample 1x1 -restart 1");
    Bytes damaged = good;
    size_t marker = static_cast<size_t>(findSegment(good, 0xDA));
    while (marker + 1 < damaged.size() &&
           !(damaged[marker] == 0xFF && damaged[marker + 1] == 0xD0)) {
        ++marker;
    }
    ASSERT_LT(marker + 1, damaged.size());
    damaged[marker + 1] = 0xD5;
    const std::string warning =
        "b.jpg: damaged picture: bad restart marker (error -228); drawing what was decoded";

    auto decode = [](const Bytes& bytes, TexturePixels& rgb, LoadFailure& failure) {
        JpegFileReader reader;
        reader.openMemory(bytes.data(), bytes.size());
        return decodeRgbPixels(reader, "b.jpg", false, rgb, failure);
    };
    TexturePixels whole;
    LoadFailure failure;
    ASSERT_TRUE(decode(good, whole, failure));
    EXPECT_TRUE(failure.warnings.empty());
    TexturePixels half;
    ASSERT_TRUE(decode(damaged, half, failure));
    ASSERT_EQ(failure.warnings, std::vector<std::string>{warning});
    const size_t rowBytes = 16 * 3;
    // Buffer rows 8 to 15 are the picture's top rows.
    EXPECT_TRUE(std::equal(half.bytes.begin() + 8 * rowBytes, half.bytes.end(),
                           whole.bytes.begin() + 8 * rowBytes));
    EXPECT_TRUE(std::all_of(half.bytes.begin(), half.bytes.begin() + 8 * rowBytes,
                            [](uint8_t b) { return b == 0; }));

    // The same picture as the alpha of a cut-out: the rows it lost stay
    // transparent black.
    auto pair = [&](const Bytes& alpha, TexturePixels& rgba, LoadFailure& failure) {
        JpegFileReader reader;
        reader.openMemory(alpha.data(), alpha.size());
        return pairAlphaPixels(whole, reader, "b.jpg", rgba, failure);
    };
    LoadFailure pairing;
    TexturePixels cutOut;
    ASSERT_TRUE(pair(good, cutOut, pairing));
    EXPECT_TRUE(pairing.warnings.empty());
    ASSERT_TRUE(pair(damaged, cutOut, pairing));
    EXPECT_EQ(pairing.warnings, std::vector<std::string>{warning});
    auto rowIsClear = [&](int row) {
        return std::all_of(cutOut.bytes.begin() + row * 64, cutOut.bytes.begin() + (row + 1) * 64,
                           [](uint8_t b) { return b == 0; });
    };
    for (int row = 0; row < 16; ++row) {
        EXPECT_EQ(rowIsClear(row), row < 8) << row;
    }
}

}  // namespace

TEST(TextureTable, KeepsTheNewestNameOfEachSlotUntilFull) {
    TextureTable table;
    EXPECT_EQ(textureName(table, 24), 0u);  // nothing loaded: the default texture
    ASSERT_TRUE(setTextureName(table, 24, 7));
    ASSERT_TRUE(setTextureName(table, 500, 8));
    ASSERT_TRUE(setTextureName(table, 24, 9));  // loaded again: the new name wins
    EXPECT_EQ(textureName(table, 24), 9u);
    EXPECT_EQ(textureName(table, 500), 8u);
    EXPECT_EQ(table.count, 2);

    for (int slot = 1000; table.count < TextureTable::kCapacity; ++slot) {
        ASSERT_TRUE(setTextureName(table, slot, 1));
    }
    EXPECT_FALSE(setTextureName(table, -5, 3));
    EXPECT_EQ(textureName(table, -5), 0u);
    EXPECT_TRUE(setTextureName(table, 500, 4));  // a known slot still takes a new name
    EXPECT_EQ(textureName(table, 500), 4u);
}
