/*
 * Checks drawRimmedWheel through feedback capture. The captured polygons are split into a disc,
 * spokes and four rings, and greyOf checks that each group has a single grey. The largest x checks
 * the rim radius under a scale of 4. A second generator stepped 14 times checks how many draws the
 * wheel takes. With black set, the rings go from alternating black and white to all black, while
 * the disc and spokes keep their greys.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/rimmed_wheel.h"
#include "support/gl_test.h"

namespace {

using RimmedWheel = GlTest;

// The grey of every polygon in [first, last), or -1 when they differ.
float greyOf(const std::vector<FeedbackPolygon>& polygons, size_t first, size_t last) {
    // Reads the first polygon's first vertex, so first must be below polygons.size() and that
    // polygon must have a vertex. An empty range returns that grey unchecked.
    const float grey = polygons[first].vertices.front().r;
    for (size_t i = first; i < last; ++i) {
        for (const FeedbackVertex& v : polygons[i].vertices) {
            if (v.r != grey || v.g != grey || v.b != grey) {
                return -1.0f;
            }
        }
    }
    return grey;
}

TEST_F(RimmedWheel, BlackKeepsTheWhiteDiscAndBlackSpokes) {
    struct Case {
        bool black;
        float rings[4];
    };
    const Case cases[] = {{false, {0, 1, 0, 1}}, {true, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        RandomGenerator random;
        showSeed(random, 52345389);
        glLoadIdentity();
        glScaled(4.0, 4.0, 1.0);
        const auto polygons = captureFeedback([&] { drawRimmedWheel(random, 0.3, c.black); });
        // A fan of 100 triangles, six fans of 7, then four rings of 100 quads.
        constexpr size_t kDisc = 100, kSpokes = 6 * 7;
        ASSERT_GT(polygons.size(), kDisc + kSpokes);
        // The ring polygons must split into four equal rings of a multiple of 100 quads so perRing
        // is exact. For example, 542 polygons leave 400, which gives 100 per ring.
        ASSERT_EQ((polygons.size() - kDisc - kSpokes) % 400, 0u);
        const size_t perRing = (polygons.size() - kDisc - kSpokes) / 4;
        EXPECT_EQ(greyOf(polygons, 0, kDisc), 1.0f) << c.black;
        EXPECT_EQ(greyOf(polygons, kDisc, kDisc + kSpokes), 0.0f) << c.black;
        for (size_t r = 0; r < 4; ++r) {
            const size_t first = kDisc + kSpokes + r * perRing;
            EXPECT_EQ(greyOf(polygons, first, first + perRing), c.rings[r])
                << c.black << " ring " << r;
        }
        // The rim reaches radius 17 (scaled by 4).
        const Bounds b = boundsOf(allVertices(polygons));
        // A radius of 17 times the scale of 4 gives 68 along x.
        EXPECT_NEAR(b.maxX, 68.0f, 0.01f);

        RandomGenerator expected;
        showSeed(expected, 52345389);
        // Both cases must end at the same 14 draws, so the black flag changes the greys but not
        // the number of draws.
        for (int i = 0; i < 14; ++i) {
            nextRandom(expected);
        }
        EXPECT_EQ(random.state, expected.state) << c.black;
    }
}

}  // namespace
