/*
 * Checks that each figure drawer, fed a path whose steps have zero length, still emits vertices
 * and that every captured position is finite. Each of the seven drawers runs on two paths: one
 * where all forty points coincide, and one that moves forward but gives every point twice. For the
 * coincident path, every vertex must also lie on that point to within 1e-4.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "effects/crawler.h"
#include "effects/leaf_trail.h"
#include "effects/stroke_ribbon.h"
#include "effects/tendril.h"
#include "support/gl_test.h"

namespace {

using ZeroStep = GlTest;

// A step between two equal points has no direction: its side vector is zero and
// every pair built on it collapses onto the point instead of becoming NaN.
TEST_F(ZeroStep, FiguresCollapseOntoRepeatedPoints) {
    Path still;
    for (int i = 0; i < 40; ++i) {
        appendPoint(still, makeVec(3.0f, -2.0f, 0.0f), 0.5f);
    }
    Path stutter;  // moves, but every point is given twice
    for (int i = 0; i < 40; ++i) {
        // i / 2 is integer division, so points 0 and 1 share x = 0, points 2 and 3 share x = 0.5,
        // and so on. Every second step then has zero length while the path as a whole still moves.
        appendPoint(stutter, makeVec(0.5f * (i / 2), std::sin(0.3f * (i / 2)), 0.0f), 0.5f);
    }
    const Vec4 zero = makeVec(0, 0, 0);
    struct Figure {
        const char* name;
        std::function<void(const Path&)> draw;
    };
    const Figure figures[] = {
        {"crawler", [](const Path& p) { drawCrawler(p, 2.0, 1.0, 1.7, 1.0, false); }},
        {"tendril", [](const Path& p) { drawTendril(p, 1.0); }},
        {"stroke", [&](const Path& p) { strokeRibbon(p, 0.5, 30.5, zero, 1.0, 0.5, 0.4, 31.0); }},
        {"stroke own widths", [&](const Path& p) { strokeRibbon(p, 1, 9.5, zero, 1.0, 0, 0, -1); }},
        {"dots", [](const Path& p) { dottedStroke(p, 0.0, 20.0, 0.3, 0.5); }},
        {"leaf trail", [](const Path& p) { leafTrail(p, 1.0); }},
        {"sprout", [](const Path& p) { sproutTrail(p, 1.0, 1.5, 1.0, -0.7); }},
    };
    for (const Figure& figure : figures) {
        for (const Path* path : {&still, &stutter}) {
            const auto vertices = allVertices(captureFeedback([&] { figure.draw(*path); }));
            ASSERT_FALSE(vertices.empty()) << figure.name;
            for (const FeedbackVertex& v : vertices) {
                ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << figure.name;
                // Only the still path has a known place for its vertices. The stutter path is
                // checked for finite positions alone.
                if (path == &still) {
                    ASSERT_NEAR(v.x, 3.0f, 1e-4f) << figure.name;
                    ASSERT_NEAR(v.y, -2.0f, 1e-4f) << figure.name;
                }
            }
        }
    }
}

}  // namespace
