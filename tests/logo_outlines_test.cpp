#include <gtest/gtest.h>

#include <vector>

#include "assets/logo_outlines.h"

namespace {

struct Image {
    int width, height;
    std::vector<uint8_t> rgb;
    Image(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 0) {}
    void setRed(int x, int y, uint8_t value) {
        rgb[(static_cast<size_t>(y) * width + x) * 3] = value;
    }
    std::vector<Path> trace() {
        std::vector<Path> contours;
        extractLogoOutlines(rgb.data(), width, height, contours);
        return contours;
    }
};

TEST(LogoOutlines, SinglePixelAndNoStartPixel) {
    Image single(128, 128);
    single.setRed(10, 20, 255);
    single.setRed(12, 20, 250);  // not a neighbour, and too dim to start a contour
    const auto contours = single.trace();
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_EQ(contours[0].count, 1);
    EXPECT_TRUE(contours[0].closed);
    EXPECT_TRUE(contours[0].widths.empty());
    // (width/2 - x, y - height/2)
    EXPECT_EQ(contours[0].points[0].x, 54.0f);
    EXPECT_EQ(contours[0].points[0].y, -44.0f);
    EXPECT_EQ(contours[0].points[0].tag, kVecPoint);

    Image dim(128, 128);
    for (int x = 0; x < 128; ++x) {
        dim.setRed(x, 64, 254);
    }
    EXPECT_TRUE(dim.trace().empty());
}

TEST(LogoOutlines, RingIsFollowedOnceAroundAndMarked) {
    // A 5x5 square ring of 16 pixels, one of them exactly 255, the rest bright.
    Image ring(16, 16);
    for (int i = 0; i < 5; ++i) {
        for (int y : {4, 8}) {
            ring.setRed(4 + i, y, 230);
        }
        for (int x : {4, 8}) {
            ring.setRed(x, 4 + i, 230);
        }
    }
    ring.setRed(4, 4, 255);
    const auto contours = ring.trace();
    ASSERT_EQ(contours.size(), 1u);
    ASSERT_EQ(contours[0].count, 16);
    // Starting at (4, 4): up is outside the ring, so the first move is right.
    EXPECT_EQ(contours[0].points[1].x, 8.0f - 5.0f);
    EXPECT_EQ(contours[0].points[1].y, 4.0f - 8.0f);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_LE(ring.rgb[(y * 16 + x) * 3], 128);
        }
    }
}

TEST(LogoOutlines, OtherSizesUseTheirOwnHalfSize) {
    // A line along the last row of a 7x5 image, and a lone pixel in the last column.
    Image odd(7, 5);
    for (int x = 0; x < 7; ++x) {
        odd.setRed(x, 4, 255);
    }
    odd.setRed(6, 0, 255);
    const auto contours = odd.trace();
    ASSERT_EQ(contours.size(), 2u);
    EXPECT_EQ(contours[0].count, 1);
    EXPECT_EQ(contours[0].points[0].x, -3.0f);
    EXPECT_EQ(contours[0].points[0].y, -2.0f);
    ASSERT_EQ(contours[1].count, 7);
    EXPECT_EQ(contours[1].points[0].x, 3.0f);
    EXPECT_EQ(contours[1].points[0].y, 2.0f);
    EXPECT_EQ(contours[1].points[6].x, -3.0f);
}

}  // namespace
