#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/path.h"

namespace {

Path pathThrough(const std::vector<Vec4>& points, bool closed, float halfWidth = 0.5f) {
    Path path;
    path.closed = closed;
    for (const Vec4& p : points) {
        appendPoint(path, p, halfWidth);
    }
    return path;
}

Vec4 at(const Path& path, float s) {
    Vec4 out = makeVec(0, 0, 0);
    evaluatePath(path, s, out);
    return out;
}

// Points on the x axis at x = 0, 1, ..., 5 (with distinct tags at both ends).
Path line6() {
    Path path = pathThrough({Vec4{5, 0, 0, 0}, makeVec(1, 0, 0), makeVec(2, 0, 0), makeVec(3, 0, 0),
                             makeVec(4, 0, 0), Vec4{6, 5, 0, 0}},
                            false);
    return path;
}

TEST(EvaluatePath, PassesThroughControlPoints) {
    const Path open = pathThrough(
        {makeVec(0, 0, 0), makeVec(1, 2, 0), makeVec(3, 3, 1), makeVec(4, 1, 0), makeVec(6, 0, 2)},
        false);
    const Path closed = pathThrough({makeVec(0, 0, 0), makeVec(1, 0, 0), makeVec(1, 1, 0),
                                     makeVec(0, 1, 0), makeVec(-1, 0.5f, 0)},
                                    true);
    for (const Path* path : {&open, &closed}) {
        for (int i = 0; i < path->count; ++i) {
            const Vec4 p = at(*path, static_cast<float>(i));
            EXPECT_NEAR(p.x, path->points[i].x, 1e-5f) << i;
            EXPECT_NEAR(p.y, path->points[i].y, 1e-5f) << i;
            EXPECT_NEAR(p.z, path->points[i].z, 1e-5f) << i;
        }
    }
}

TEST(EvaluatePath, OpenPathParameters) {
    const Path path = line6();
    struct Case {
        float s;
        float x;
        int32_t tag;
    };
    const Case cases[] = {
        {-3.0f, 0.0f, 5},  // before the start: the whole first point, tag included
        {7.0f, 5.0f, 6},   // beyond n: the whole last point
        {2.5f, 2.5f, 1},   // evenly spaced collinear points interpolate linearly
        // n - 1.5: outside the interior interval, neighbours clamp at the end:
        // P0..P3 = 3, 4, 5, 5 gives 4 + 0.5 + 0.125 - 0.0625.
        {4.5f, 4.5625f, 1},
        // 0.5: neighbours clamp at the start: P0..P3 = 0, 0, 1, 2.
        {0.5f, 0.4375f, 1},
        {6.0f, 5.0f, 1},  // exactly n is not beyond it; clamps to the last point
    };
    for (const Case& c : cases) {
        Vec4 out = makeVec(9, 9, 9);
        evaluatePath(path, c.s, out);
        EXPECT_NEAR(out.x, c.x, 1e-5f) << c.s;
        EXPECT_EQ(out.y, 0.0f) << c.s;
        EXPECT_EQ(out.tag, c.tag) << c.s;
    }
}

TEST(EvaluatePath, ClosedPathWrapsAround) {
    const Path square =
        pathThrough({makeVec(0, 0, 0), makeVec(1, 0, 0), makeVec(1, 1, 0), makeVec(0, 1, 0)}, true);
    // Halfway between the last point and the first, bulging outward.
    const Vec4 before = at(square, -0.5f);
    EXPECT_NEAR(before.x, -0.125f, 1e-5f);
    EXPECT_NEAR(before.y, 0.5f, 1e-5f);
    // The same place one lap on, and many laps back.
    for (float s : {3.5f, 7.5f, -40.5f}) {
        const Vec4 p = at(square, s);
        EXPECT_NEAR(p.x, before.x, 1e-3f) << s;
        EXPECT_NEAR(p.y, before.y, 1e-3f) << s;
    }
    // The tag is the caller's, even off the ends.
    Vec4 out{7, 0, 0, 0};
    evaluatePath(square, -10.0f, out);
    EXPECT_EQ(out.tag, 7);
}

TEST(EvaluatePath, TinyAndEmptyPathsStayInBounds) {
    Vec4 out = makeVec(3, 4, 5);
    evaluatePath(Path{}, 1.0f, out);
    EXPECT_EQ(out.x, 3.0f);
    for (bool closed : {false, true}) {
        const Path one = pathThrough({makeVec(2, 2, 0)}, closed);
        const Path two = pathThrough({makeVec(0, 0, 0), makeVec(2, 0, 0)}, closed);
        for (float s : {-1.5f, 0.0f, 0.5f, 1.0f, 2.5f}) {
            EXPECT_NEAR(at(one, s).x, 2.0f, 1e-5f);
            const Vec4 p = at(two, s);
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
}

TEST(ResamplePath, SpacesPointsEvenlyAlongTheArc) {
    // A closed ring whose control points crowd on one side.
    std::vector<Vec4> points;
    for (int i = 0; i < 10; ++i) {
        const double angle = 2.0 * M_PI * (i + 0.3 * std::sin(2.0 * M_PI * i / 10.0)) / 10.0;
        points.push_back(makeVec(static_cast<float>(5 * std::cos(angle)),
                                 static_cast<float>(5 * std::sin(angle)), 0));
    }
    for (bool closed : {false, true}) {
        Path path = pathThrough(points, closed);
        resamplePath(path, 60, 20);
        ASSERT_EQ(path.count, 60);
        ASSERT_EQ(path.points.size(), 60u);
        ASSERT_EQ(path.widths.size(), 60u);
        // The widths receive the same points.
        EXPECT_EQ(path.widths[10].x, path.points[10].x);
        EXPECT_EQ(path.points[10].tag, kVecPoint);
    }
    Path ring = pathThrough(points, true);
    resamplePath(ring, 60, 20);
    std::vector<double> gaps;
    for (int k = 0; k < 60; ++k) {
        const Vec4& a = ring.points[k];
        const Vec4& b = ring.points[(k + 1) % 60];
        gaps.push_back(std::hypot(b.x - a.x, b.y - a.y));
    }
    const auto [shortest, longest] = std::minmax_element(gaps.begin(), gaps.end());
    EXPECT_GT(*shortest, 0.0);
    EXPECT_LT(*longest / *shortest, 1.02);
}

TEST(ResamplePath, ThreePointPathIsUnchanged) {
    Path path = pathThrough({makeVec(0, 0, 0), makeVec(5, 1, 0), makeVec(9, 0, 0)}, false);
    resamplePath(path, 50, 10);
    EXPECT_EQ(path.count, 3);
    EXPECT_EQ(path.points[1].x, 5.0f);
}

}  // namespace
