/*
 * Tests that writePng writes a file stb_image reads back at the right size with its rows in the
 * requested order, and that it returns false for a missing directory, a zero width, a channel
 * count of 5 and null pixels.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/png_writer.h"

namespace {

TEST(PngWriter, RoundTripsRowsInEitherOrder) {
    // Three rows of two RGB pixels, each row a distinct colour.
    const std::vector<uint8_t> pixels = {10, 20, 30, 11, 21, 31, 40, 50, 60,
                                         41, 51, 61, 70, 80, 90, 71, 81, 91};
    const std::string path = ::testing::TempDir() + "png_writer_test.png";
    for (bool bottomUp : {false, true}) {
        // With bottomUp set, the file's first row is the buffer's last. For three rows firstRow is
        // 2, so read[0] should be 70 and the file's last byte should be pixels[5] = 31.
        ASSERT_TRUE(writePng(path, pixels.data(), 2, 3, 3, bottomUp));
        int w = 0, h = 0, n = 0;
        uint8_t* read = stbi_load(path.c_str(), &w, &h, &n, 3);
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(w, 2);
        ASSERT_EQ(h, 3);
        const int firstRow = bottomUp ? 2 : 0;
        EXPECT_EQ(read[0], pixels[firstRow * 6]);
        // 3 * 6 - 1 = 17 is the last byte of the decoded image. It must hold the last byte of the
        // row at the other end from firstRow.
        EXPECT_EQ(read[3 * 6 - 1], pixels[(2 - firstRow) * 6 + 5]);
        stbi_image_free(read);
    }
    // Both passes overwrite one file, which is removed once at the end.
    std::remove(path.c_str());
}

TEST(PngWriter, RefusesBadArgumentsAndUnwritablePaths) {
    const uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_FALSE(writePng("/nonexistent-dir/x.png", pixel, 1, 1, 4, false));
    EXPECT_FALSE(writePng(::testing::TempDir() + "x.png", pixel, 0, 1, 4, false));
    EXPECT_FALSE(writePng(::testing::TempDir() + "x.png", pixel, 1, 1, 5, false));
    EXPECT_FALSE(writePng(::testing::TempDir() + "x.png", nullptr, 1, 1, 4, false));
}

}  // namespace
