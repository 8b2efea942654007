/*
 * Checks the blinking-eye effect over 400 phases by capturing the triangles it draws through GL
 * feedback. Each call must take exactly one random draw. The pupil must be a disc 4 units across
 * whose centre stays inside a box of half-width 2.3 and half-height 1.4.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/blinking_eye.h"
#include "support/gl_test.h"

namespace {

using BlinkingEye = GlTest;

// The pupil is the first grey fan: 100 triangles drawn before the grey rim.
Bounds pupilBounds(const std::vector<FeedbackPolygon>& polygons) {
    std::vector<FeedbackVertex> pupil;
    int triangles = 0;
    for (const FeedbackPolygon& p : polygons) {
        // Stops after 100 matching triangles, so any later triangles of the same grey cannot widen
        // the pupil's bounds.
        if (triangles == 100) {
            break;
        }
        if (std::fabs(p.vertices.front().r - 0.7f) < 1e-3f) {
            pupil.insert(pupil.end(), p.vertices.begin(), p.vertices.end());
            ++triangles;
        }
    }
    return boundsOf(pupil);
}

TEST_F(BlinkingEye, PupilStaysInItsBoxAndEachCallTakesOneDraw) {
    double widestX = 0.0;
    double widestY = 0.0;
    for (int i = 0; i < 400; ++i) {
        // Phases step by 0.173, reaching 69.027 at i = 399.
        const double phase = 0.173 * i;
        RandomGenerator random;
        showSeed(random, 52345345);
        const auto polygons = captureFeedback([&] { blinkingEye(random, phase); });

        RandomGenerator expected;
        showSeed(expected, 52345345);
        // The reference generator gets the same seed and exactly one draw, so the effect must use
        // one random value per call, no more and no fewer.
        nextRandom(expected);
        ASSERT_EQ(random.state, expected.state) << phase;

        const Bounds b = pupilBounds(polygons);
        // A disc of radius 2 around its centre.
        ASSERT_NEAR(b.maxX - b.minX, 4.0f, 1e-3f) << phase;
        ASSERT_NEAR(b.maxY - b.minY, 4.0f, 1e-3f) << phase;
        const double cx = (b.minX + b.maxX) / 2.0;
        const double cy = (b.minY + b.maxY) / 2.0;
        // Only phase 0 must put the pupil at the origin.
        if (i == 0) {
            EXPECT_NEAR(cx, 0.0, 1e-4);
            EXPECT_NEAR(cy, 0.0, 1e-4);
        }
        ASSERT_LE(std::fabs(cx), 2.3 + 1e-4) << phase;
        ASSERT_LE(std::fabs(cy), 1.4 + 1e-4) << phase;
        widestX = std::max(widestX, std::fabs(cx));
        widestY = std::max(widestY, std::fabs(cy));
    }
    // It does wander: across the box's width, and most of its height.
    EXPECT_GT(widestX, 2.29);
    EXPECT_GT(widestY, 1.0);
}

}  // namespace
