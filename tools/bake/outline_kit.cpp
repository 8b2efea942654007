/*
 * Builds closed outlines as flat x,y float lists in BakePolygon: rings around a centre, bands
 * between two edge functions over x, and strips around a spine, which curvedSpine can supply.
 * transform then places an outline, span measures it, and single wraps one polygon as a BakeShape.
 * ringNoise and the spine's wander both draw on fbm.
 */
#include "outline_kit.h"

#include <algorithm>
#include <cmath>

#include "paint_canvas.h"
#include "paint_noise.h"

BakePolygon polar(float cx, float cy, int count, const std::function<float(float)>& radius,
                  float startAngle) {
    BakePolygon polygon;
    for (int i = 0; i < count; ++i) {
        // The step is 2π/count, so the last point stops one step short of the first; the closing
        // edge is implicit.
        const float a = startAngle + 2.0f * kPi * i / count;
        const float r = radius(a);
        polygon.points.push_back(cx + r * std::cos(a));
        polygon.points.push_back(cy + r * std::sin(a));
    }
    return polygon;
}

BakePolygon alongX(float x0, float x1, int count, const std::function<float(float)>& top,
                   const std::function<float(float)>& bottom) {
    BakePolygon polygon;
    // The top edge runs from x1 down to x0 (count + 1 points), then the bottom edge's interior
    // points run from x0 back toward x1, sharing the end points with the top: count 2 gives top at
    // x1, middle and x0, then bottom at the middle, four points.
    for (int i = count; i >= 0; --i) {
        const float x = x0 + (x1 - x0) * i / count;
        polygon.points.push_back(x);
        polygon.points.push_back(top(x));
    }
    for (int i = 1; i < count; ++i) {
        const float x = x0 + (x1 - x0) * i / count;
        polygon.points.push_back(x);
        polygon.points.push_back(bottom(x));
    }
    return polygon;
}

void transform(BakePolygon& polygon, float scale, float angle, float dx, float dy) {
    const float c = std::cos(angle), s = std::sin(angle);
    // Scaling and turning act about the origin, before the move, not about the polygon's own
    // centre.
    for (size_t i = 0; i + 1 < polygon.points.size(); i += 2) {
        const float x = polygon.points[i] * scale, y = polygon.points[i + 1] * scale;
        polygon.points[i] = x * c - y * s + dx;
        polygon.points[i + 1] = x * s + y * c + dy;
    }
}

float ringNoise(float angle, float frequency, uint32_t seed) {
    // Samples lie on a circle of radius `frequency` about (10, 10), so angles 0 and 2π read the
    // same point.
    return fbm(std::cos(angle) * frequency + 10.0f, std::sin(angle) * frequency + 10.0f, seed, 4);
}

float span(const BakePolygon& p) {
    // With no points the sentinels remain and the result is -2e9.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (size_t i = 0; i + 1 < p.points.size(); i += 2) {
        x0 = std::min(x0, p.points[i]);
        x1 = std::max(x1, p.points[i]);
        y0 = std::min(y0, p.points[i + 1]);
        y1 = std::max(y1, p.points[i + 1]);
    }
    return std::max(x1 - x0, y1 - y0);
}

BakeShape single(BakePolygon polygon) {
    BakeShape shape;
    shape.polygons.push_back(std::move(polygon));
    return shape;
}

BakePolygon strip(const std::vector<OutlinePoint>& spine,
                  const std::function<float(float)>& halfWidth) {
    const size_t n = spine.size();
    std::vector<float> left, right;
    for (size_t i = 0; i < n; ++i) {
        // The normal of the spine at this point, from its neighbours.
        const OutlinePoint& a = spine[i == 0 ? 0 : i - 1];
        // End points use a one-sided difference: at i = 0 the direction runs from point 0 to point
        // 1.
        const OutlinePoint& b = spine[i + 1 == n ? n - 1 : i + 1];
        float dx = b.x - a.x, dy = b.y - a.y;
        // Repeated points give a zero direction instead of a division by zero, so both edges sit
        // on the spine there.
        const float length = std::max(std::hypot(dx, dy), 1e-9f);
        dx /= length;
        dy /= length;
        // s = i / (n - 1): five points give 0, 0.25, 0.5, 0.75, 1.
        const float w = halfWidth(static_cast<float>(i) / static_cast<float>(n - 1));
        // For a spine heading +x (dx 1, dy 0) the left edge lies at y + w and the right at y - w.
        left.push_back(spine[i].x - dy * w);
        left.push_back(spine[i].y + dx * w);
        right.push_back(spine[i].x + dy * w);
        right.push_back(spine[i].y - dx * w);
    }
    BakePolygon polygon;
    // Out along the right edge, back along the left; a zero width at an end
    // gives one point there, not two.
    for (size_t i = 0; i < n; ++i) {
        polygon.points.push_back(right[2 * i]);
        polygon.points.push_back(right[2 * i + 1]);
    }
    for (size_t i = n; i-- > 0;) {
        // Exact equality holds when w is zero, since both sides are then the spine point plus or
        // minus zero.
        const bool pointed = (i == 0 || i + 1 == n) && left[2 * i] == right[2 * i] &&
                             left[2 * i + 1] == right[2 * i + 1];
        if (!pointed) {
            polygon.points.push_back(left[2 * i]);
            polygon.points.push_back(left[2 * i + 1]);
        }
    }
    return polygon;
}

std::vector<OutlinePoint> curvedSpine(OutlinePoint from, OutlinePoint via, OutlinePoint to,
                                      int count, uint32_t seed) {
    std::vector<OutlinePoint> spine;
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    for (int i = 0; i < count; ++i) {
        const float s = static_cast<float>(i) / static_cast<float>(count - 1);
        // Quadratic Bézier weights, summing to 1; at s = 0.5 they are 0.25, 0.5, 0.25, so the
        // curve leans toward `via` without passing through it.
        const float a = (1.0f - s) * (1.0f - s), b = 2.0f * s * (1.0f - s), c = s * s;
        OutlinePoint p{a * from.x + b * via.x + c * to.x, a * from.y + b * via.y + c * to.y};
        // Sideways from the chord, zero at both ends.
        const float wander =
            0.04f * length * (fbm(s * 4.0f, 0.5f, seed, 3) - 0.5f) * std::sin(kPi * s);
        // (-(to.y - from.y), to.x - from.x) / length is the chord's unit normal.
        p.x += -(to.y - from.y) / std::max(length, 1e-6f) * wander;
        p.y += (to.x - from.x) / std::max(length, 1e-6f) * wander;
        spine.push_back(p);
    }
    return spine;
}
