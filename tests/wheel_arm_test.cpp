/*
 * Covers the wheel-arm line and how it is drawn. curlRun adds one point per step, turning the
 * heading before the first one. buildWheelArmLine begins with ten unit steps along +x, and the
 * rest of the line depends only on the generator's seed. wheelArm gives every strand black
 * vertices; a readback with the texture replacing the colour then shows which strands are
 * textured.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "effects/wheel_arm.h"
#include "support/gl_test.h"

namespace {

using WheelArm = GlTest;

TEST_F(WheelArm, RunsAddTheirSteps) {
    struct Case {
        int n;
        double k;
        int added;
    };
    // A zero or negative run count adds no points at all.
    const Case cases[] = {{0, 1.0, 0}, {-3, 1.0, 0}, {1, 1.0, 1}, {27, 1.03, 27}};
    for (const Case& c : cases) {
        Path line;
        // With a heading of (1, 0, 0), the first point lands at (cos, sin) of k times the turn
        // angle. That is only possible if the heading is rotated before the step.
        Turtle turtle = startTurtle(line, makeVec(1, 0, 0));
        curlRun(turtle, c.n, c.k);
        EXPECT_EQ(line.count, c.added) << c.n;
        EXPECT_EQ(line.points.size(), static_cast<size_t>(c.added)) << c.n;
        if (c.added > 0) {
            // The heading turns before the first step.
            EXPECT_NEAR(line.points[0].x, std::cos(c.k * 0.46076692252650303), 1e-6) << c.n;
            EXPECT_NEAR(line.points[0].y, std::sin(c.k * 0.46076692252650303), 1e-6) << c.n;
        }
    }
}

TEST_F(WheelArm, LineStartsStraightAndFollowsTheGenerator) {
    auto lineFor = [](uint32_t seed) {
        RandomGenerator random;
        showSeed(random, seed);
        Path line;
        buildWheelArmLine(random, 0.7, line);
        return line.points;
    };
    const std::vector<Vec4> line = lineFor(12342354);
    ASSERT_GT(line.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // Exact equality holds here: unit steps along +x give whole numbers, 1 to 10.
        EXPECT_EQ(line[i].x, static_cast<float>(i + 1));
        EXPECT_EQ(line[i].y, 0.0f);
    }
    const std::vector<Vec4> again = lineFor(12342354);
    ASSERT_EQ(again.size(), line.size());
    // Reseeding with the same value must reproduce the line point for point. The other seed must
    // change either the point count or at least one point.
    for (size_t i = 0; i < line.size(); ++i) {
        ASSERT_EQ(again[i].x, line[i].x);
        ASSERT_EQ(again[i].y, line[i].y);
    }
    const std::vector<Vec4> other = lineFor(100021);
    bool differs = other.size() != line.size();
    for (size_t i = 0; !differs && i < line.size(); ++i) {
        differs = other[i].x != line[i].x || other[i].y != line[i].y;
    }
    EXPECT_TRUE(differs);
}

// The colour at a point of the picture, in world units (the fixture's view
// spans -100 to 100 on a 200-pixel surface).
std::array<uint8_t, 3> pixelAt(float x, float y) {
    // Adds 100 to map world -100..100 onto pixels 0..199, truncating toward zero; for example x =
    // 48 reads column 148.
    std::array<uint8_t, 4> rgba{};
    glReadPixels(static_cast<int>(x + 100), static_cast<int>(y + 100), 1, 1, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba.data());
    return {rgba[0], rgba[1], rgba[2]};
}

TEST_F(WheelArm, BlackStrandsStillAlternateTheirTexture) {
    // With the texture replacing the colour, textured strands show white and
    // the untextured one shows its own colour.
    const uint8_t white[4 * 4] = {255, 255, 255, 255, 255, 255, 255, 255,
                                  255, 255, 255, 255, 255, 255, 255, 255};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Every texel is white, and filtering is nearest, so a textured fragment under GL_REPLACE is
    // exactly 255 in each channel.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

    // The first ten steps run along +x; strand j lies at y = -0.5 j.
    constexpr float kScale = 16.0f;
    // Each call reseeds the generator, so the feedback pass and the drawn pass produce the same
    // geometry. The scale of 16 turns the 0.5 strand spacing into 8 pixels.
    auto draw = [&] {
        RandomGenerator random;
        showSeed(random, 12342354);
        glLoadIdentity();
        glScalef(kScale, kScale, 1.0f);
        Path line;
        wheelArm(random, 0.7, true, line);
    };

    const auto polygons = captureFeedback(draw);
    ASSERT_FALSE(polygons.empty());
    // All vertex colours are black, so any white pixel read later must come from the texture.
    for (const FeedbackVertex& v : allVertices(polygons)) {
        ASSERT_TRUE(v.r == 0.0f && v.g == 0.0f && v.b == 0.0f);
    }

    // The grey clear lets a strand that was never drawn read as mid grey. That fails both expected
    // values, 0 and 255.
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    draw();
    // Samples at x = 3, which lies inside the straight first stretch, at y = -8j pixels. For
    // example, j = 1 reads world y -8, pixel row 92, and only that strand is expected black.
    for (int j = -4; j <= 3; ++j) {
        const auto colour = pixelAt(3.0f * kScale, -0.5f * j * kScale);
        const uint8_t expected = j == 1 ? 0 : 255;
        EXPECT_EQ(colour, (std::array<uint8_t, 3>{expected, expected, expected})) << j;
    }
    glDeleteTextures(1, &texture);
}

}  // namespace
