#pragma once

#include <cstdint>
#include <vector>

#include "base/vec4.h"

// Control points in the plane z = 0 with per-point half-widths (the x of each
// `widths` entry). Evaluated as a Catmull-Rom curve through the points.
struct Path {
    std::vector<Vec4> points;
    std::vector<Vec4> widths;
    bool closed = false;
    int32_t count = 0;
};

// Appends one control point; its `widths` entry is (1, halfWidth, 0, 0).
void appendPoint(Path& path, const Vec4& point, float halfWidth);

// Writes x, y, z of the point at parameter s into out (its tag is left alone,
// except that an open path beyond either end copies that whole end point).
// s = i is control point i. An empty path leaves out unchanged.
void evaluatePath(const Path& path, float s, Vec4& out);

// Replaces the points by pointCount points evenly spaced along the arc length,
// measured with stepsPerSegment samples per segment. Paths of fewer than four
// points are left as they are.
void resamplePath(Path& path, int pointCount, int stepsPerSegment);

// Working space of resamplePath. A figure that resamples every frame keeps one,
// so that the resampling allocates nothing once its sizes have been reached.
struct ResampleScratch {
    std::vector<double> lengths;
    std::vector<Vec4> points;
};
void resamplePath(Path& path, int pointCount, int stepsPerSegment, ResampleScratch& scratch);
