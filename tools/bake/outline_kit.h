#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "shape_file.h"

// Building blocks of the outline shapes, in world units.

struct OutlinePoint {
    float x = 0.0f;
    float y = 0.0f;
};

// A closed outline around (cx, cy): count points at equal angles, each at the
// radius the function gives for its angle.
BakePolygon polar(float cx, float cy, int count, const std::function<float(float)>& radius,
                  float startAngle = 0.0f);

// Upper edge from x0 to x1, then the lower edge back.
BakePolygon alongX(float x0, float x1, int count, const std::function<float(float)>& top,
                   const std::function<float(float)>& bottom);

// Scales, then turns (radians, anticlockwise) and moves every point.
void transform(BakePolygon& polygon, float scale, float angle, float dx, float dy);

// Noise around a circle, seamless in the angle; in [0, 1], centred near 0.5.
float ringNoise(float angle, float frequency, uint32_t seed);

// The longer side of a polygon's bounding box.
float span(const BakePolygon& polygon);

BakeShape single(BakePolygon polygon);

// A cut strip along a spine: the left edge out to the tip, the right edge
// back, each point `halfWidth(s)` from the spine (s runs 0 to 1 along it).
// Both ends come to a point when their half-width is zero. The spine must
// not bend tighter than the half-width, or the edges would cross.
BakePolygon strip(const std::vector<OutlinePoint>& spine,
                  const std::function<float(float)>& halfWidth);

// `count` points on the quadratic curve from `from` to `to` that leans
// toward `via`, with a small sideways wander from the seed, as a hand draws.
std::vector<OutlinePoint> curvedSpine(OutlinePoint from, OutlinePoint via, OutlinePoint to,
                                      int count, uint32_t seed);
