/*
 * Checks scrollOrnament against a lone shoot that sproutTrail draws at the root of the ornament's
 * line. The last thirty blocks of polygons are compared one by one with that root shoot to count
 * the shoots sitting at the root. A generator stepped a known number of times then checks the
 * draws taken. At g of 0 and 70 all thirty shoots sit at the root; at 200 none do, and thirty more
 * draws are taken.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/leaf_trail.h"
#include "effects/scroll_ornament.h"
#include "support/gl_test.h"

namespace {

using ScrollOrnament = GlTest;

// Compares positions only, within 1e-3, and never colours, so shoots of different tint still
// match.
bool samePolygon(const FeedbackPolygon& a, const FeedbackPolygon& b) {
    if (a.vertices.size() != b.vertices.size()) {
        return false;
    }
    for (size_t i = 0; i < a.vertices.size(); ++i) {
        if (std::fabs(a.vertices[i].x - b.vertices[i].x) > 1e-3f ||
            std::fabs(a.vertices[i].y - b.vertices[i].y) > 1e-3f) {
            return false;
        }
    }
    return true;
}

TEST_F(ScrollOrnament, LineAndShoots) {
    const Path& path = scrollOrnamentPath();
    ASSERT_EQ(path.count, 245);
    ASSERT_EQ(path.points.size(), 245u);

    // One shoot at the root of the line, where the ornament puts its line.
    glLoadIdentity();
    glScaled(0.8, 0.8, 1.0);
    const auto root = captureFeedback([&] {
        // The root shoot is captured under the same 0.8 scale that the ornament is drawn under
        // below, so both sets of vertices are in the same units.
        glTranslated(3.1, 20.4, 0.0);
        sproutTrail(path, 0.0, 1.5, 1.0, 0.0);
    });
    ASSERT_FALSE(root.empty());

    struct Case {
        double g;
        int shootsAtRoot;
        int draws;  // 6 ribbons and 2 strokes, then 2 or 3 per shoot
    };
    // 68 = 6 + 2 + 30 × 2 and 98 = 6 + 2 + 30 × 3. So shoots at the root take two draws each, and
    // the others take three.
    const Case cases[] = {{0, 30, 68}, {70, 30, 68}, {200, 0, 98}};
    for (const Case& c : cases) {
        RandomGenerator random;
        showSeed(random, 4234234);
        glLoadIdentity();
        glScaled(0.8, 0.8, 1.0);
        const auto polygons = captureFeedback([&] { scrollOrnament(random, c.g); });
        // The thirty shoots come last, each as many polygons as the root shoot.
        ASSERT_GE(polygons.size(), 30 * root.size());
        int atRoot = 0;
        for (int shoot = 0; shoot < 30; ++shoot) {
            // Shoot k starts (30 - k) root-sized blocks before the end. With a root of 4 polygons,
            // shoot 0 starts 120 polygons before the end.
            const size_t first = polygons.size() - (30 - shoot) * root.size();
            bool same = true;
            for (size_t k = 0; k < root.size(); ++k) {
                same = same && samePolygon(polygons[first + k], root[k]);
            }
            // The bool adds as 0 or 1, counting the shoots whose every polygon matched.
            atRoot += same;
        }
        EXPECT_EQ(atRoot, c.shootsAtRoot) << c.g;

        RandomGenerator expected;
        showSeed(expected, 4234234);
        for (int i = 0; i < c.draws; ++i) {
            nextRandom(expected);
        }
        EXPECT_EQ(random.state, expected.state) << c.g;
    }
}

}  // namespace
