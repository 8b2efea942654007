#include <gtest/gtest.h>

#include <cmath>

#include "effects/stroke_ribbon.h"
#include "support/gl_test.h"

namespace {

using StrokeRibbon = GlTest;

// Points x = 0 .. count - 1 on the x axis, half-widths 0.1, 0.2, 0.3, ...
Path widening(int count) {
    Path path;
    for (int i = 0; i < count; ++i) {
        appendPoint(path, makeVec(static_cast<float>(i), 0.0f, 0.0f), 0.1f * (i + 1));
    }
    return path;
}

// The side of a step along +x is -y, so a band at lateral l with half-width w
// spans y from -(l + w) to -(l - w).
TEST_F(StrokeRibbon, RangeClampingAndWidths) {
    const Path path = widening(6);
    struct Case {
        double from, to, lateral, halfWidth;
        bool drawn;
        Bounds bounds;
    };
    const Case cases[] = {
        {0, 0, 0, 0.5, false, {}},                             // to < 1
        {0, 0.9, 0, 0.5, false, {}},                           // to < 1
        {3, 2, 0, 0.5, false, {}},                             // from > to
        {-2, 9, 0, 0.5, true, {0, -0.5f, 5, 0.5f}},            // clamped to [0, 5]
        {1.5, 3.5, 0, 0.5, true, {1.5f, -0.5f, 3.5f, 0.5f}},   // fractional ends
        {1.5, 3.5, 1, 0.5, true, {1.5f, -1.5f, 3.5f, -0.5f}},  // shifted sideways
        // Own widths: 0.25 at 1.5 and 0.45 at 3.5, the widest.
        {1.5, 3.5, 0, 0, true, {1.5f, -0.45f, 3.5f, 0.45f}},
        {1.5, 3.5, 0, 0.0000099, true, {1.5f, -0.45f, 3.5f, 0.45f}},
        // The threshold itself is a fixed width.
        {1.5, 3.5, 0, 0.00001, true, {1.5f, -0.00001f, 3.5f, 0.00001f}},
        {4.5, 5, 0, 0.5, true, {4.5f, -0.5f, 5, 0.5f}},
    };
    for (const Case& c : cases) {
        const auto vertices = allVertices(captureFeedback([&] {
            strokeRibbon(path, c.from, c.to, makeVec(0, 0, 0), 1.0, c.lateral, c.halfWidth, -1);
        }));
        ASSERT_EQ(!vertices.empty(), c.drawn) << c.from << " " << c.to;
        if (!c.drawn) {
            continue;
        }
        const Bounds b = boundsOf(vertices);
        EXPECT_NEAR(b.minX, c.bounds.minX, 1e-4f) << c.from << " " << c.to << " " << c.halfWidth;
        EXPECT_NEAR(b.maxX, c.bounds.maxX, 1e-4f) << c.from << " " << c.to << " " << c.halfWidth;
        // Feedback comes back on the window's sub-pixel grid, a few millionths apart.
        EXPECT_NEAR(b.minY, c.bounds.minY, 5e-6f) << c.from << " " << c.to << " " << c.halfWidth;
        EXPECT_NEAR(b.maxY, c.bounds.maxY, 5e-6f) << c.from << " " << c.to << " " << c.halfWidth;
    }
}

TEST_F(StrokeRibbon, StartOnTheLastPointStaysOnThePath) {
    // Both ends clamped onto the last point: the stroke collapses there, built
    // from points that exist (the start would otherwise read one point past the
    // end).
    const Path path = widening(6);
    for (double halfWidth : {0.5, 0.0}) {
        const auto vertices = allVertices(captureFeedback(
            [&] { strokeRibbon(path, 5, 7, makeVec(0, 0, 0), 1.0, 0, halfWidth, -1); }));
        for (const FeedbackVertex& v : vertices) {
            EXPECT_NEAR(v.x, 5.0f, 1e-4f) << halfWidth;
            EXPECT_LE(std::fabs(v.y), 0.6f + 1e-4f) << halfWidth;
        }
    }
}

TEST_F(StrokeRibbon, TextureFollowsTheVertices) {
    const Path path = widening(6);
    const auto vertices = allVertices(captureFeedback(
        [&] { strokeRibbon(path, 0.5, 4.2, makeVec(0.25f, -0.5f, 0), 2.0, 0.3, 0.4, -1); }));
    ASSERT_FALSE(vertices.empty());
    for (const FeedbackVertex& v : vertices) {
        EXPECT_NEAR(v.s, 2.0f * v.x + 0.25f, 1e-4f);
        EXPECT_NEAR(v.t, 2.0f * v.y - 0.5f, 1e-4f);
    }
}

TEST_F(StrokeRibbon, DotsSlideWithThePhase) {
    const Path path = widening(20);
    // Dots at 5, 6, 7 and 8 plus the phase's fraction, 0.5 square, 1 beside the path.
    struct Case {
        double phase;
        float slide;
    };
    const Case cases[] = {{0, 0}, {0.25, 0.25}, {1.25, 0.25}, {-0.75, 0.25}, {7.9, 0.9}};
    for (const Case& c : cases) {
        const auto polygons = captureFeedback([&] { dottedStroke(path, 5.0, 8.5, c.phase, 1.0); });
        const Bounds b = boundsOf(allVertices(polygons));
        EXPECT_NEAR(b.minX, 5 + c.slide, 1e-4f) << c.phase;
        EXPECT_NEAR(b.maxX, 8.5f + c.slide, 1e-4f) << c.phase;
        EXPECT_NEAR(b.minY, -1.5f, 1e-5f) << c.phase;
        EXPECT_NEAR(b.maxY, -1.0f, 1e-5f) << c.phase;
        // Four separate dots: no vertex between two of them.
        for (const FeedbackVertex& v : allVertices(polygons)) {
            const float inDot = v.x - 5 - c.slide - std::floor(v.x - 5 - c.slide + 1e-4f);
            EXPECT_TRUE(inDot < 0.5001f || inDot > 0.9999f) << c.phase << " " << v.x;
        }
    }
}

}  // namespace
