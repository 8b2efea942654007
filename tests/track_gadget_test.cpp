#include <gtest/gtest.h>

#include <cmath>

#include "effects/track_gadget.h"
#include "support/gl_test.h"

namespace {

using TrackGadget = GlTest;

float area(const FeedbackPolygon& p) {
    float twice = 0.0f;
    for (size_t i = 0; i < p.vertices.size(); ++i) {
        const FeedbackVertex& a = p.vertices[i];
        const FeedbackVertex& b = p.vertices[(i + 1) % p.vertices.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2.0f;
}

TEST_F(TrackGadget, LineBreathesWithThePhase) {
    // Points 23 to 26 are the middle stretch of the first half turn, where the
    // heading points along +y in steps of 0.5 * (sin(phase) + 1).
    struct Case {
        double phase, length;
        float stretch;
    };
    const Case cases[] = {{-M_PI / 2, 1, 0}, {0, 1, 0.5f}, {M_PI / 2, 2, 1}, {-M_PI / 2, 2, 0}};
    Path line;
    for (const Case& c : cases) {
        buildTrackLine(line, c.phase, c.length);
        ASSERT_EQ(line.count, 115);
        ASSERT_EQ(line.points.size(), 115u);
        // Fifteen steps of 0.5 along +x from the origin.
        EXPECT_NEAR(line.points[14].x, 7.5f, 1e-5f);
        EXPECT_EQ(line.points[14].y, 0.0f);
        for (int i = 23; i <= 26; ++i) {
            EXPECT_NEAR(line.points[i].x - line.points[i - 1].x, 0.0f, 1e-5f) << c.phase;
            EXPECT_NEAR(line.points[i].y - line.points[i - 1].y, c.stretch, 1e-5f) << c.phase;
        }
        // The return side runs 30 steps of 0.5 * length back along -x.
        EXPECT_NEAR(line.points[64].x - line.points[34].x, -15.0f * c.length, 1e-3f);
        EXPECT_NEAR(line.points[64].y, line.points[34].y, 1e-4f);
    }
    // A plain half turn (no stretch) is exactly the turn of a phase with one.
    Path plain;
    buildTrackLine(plain, -M_PI / 2, 1);
    buildTrackLine(line, 0, 1);
    EXPECT_NEAR(line.points[34].y - plain.points[34].y, 2.0f, 1e-4f);
}

TEST_F(TrackGadget, TeethAndDraws) {
    struct Case {
        double phase, length;
        int teeth;
    };
    const Case cases[] = {{0.3, 1, 20}, {-M_PI / 2, 1, 20}, {2.0, 2, 40}};
    for (const Case& c : cases) {
        RandomGenerator random;
        showSeed(random, 52345389);
        glLoadIdentity();
        glScaled(2.0, 2.0, 1.0);
        TrackGadgetScratch scratch;
        const auto polygons =
            captureFeedback([&] { drawTrackGadget(random, c.phase, c.length, scratch); });
        // A tooth is a 0.6 by 1.4 rectangle in grey 0.6: two triangles of 0.42,
        // four times that under the scale.
        int toothTriangles = 0;
        for (const FeedbackPolygon& p : polygons) {
            const bool grey = std::fabs(p.vertices.front().r - 0.6f) < 1e-3f;
            toothTriangles += grey && std::fabs(area(p) - 0.42f * 4.0f) < 0.02f;
        }
        EXPECT_EQ(toothTriangles, 2 * c.teeth) << c.phase << " " << c.length;

        RandomGenerator expected;
        showSeed(expected, 52345389);
        for (int i = 0; i < 14; ++i) {
            nextRandom(expected);
        }
        EXPECT_EQ(random.state, expected.state);
    }
}

}  // namespace
