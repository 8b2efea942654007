#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "paint_canvas.h"

// Marks of the painting toolkit, in pixel coordinates (x right, y down,
// pixel centres at half units).
struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point operator*(Point a, float s) {
    return {a.x * s, a.y * s};
}
inline float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
inline float cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
inline float length(Point a) {
    return std::sqrt(dot(a, a));
}
inline Point rotated(Point p, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

inline float smoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A Catmull-Rom curve through the control points, `steps` samples per span.
std::vector<Point> smoothPath(const std::vector<Point>& control, int steps, bool closed);

// How a brush lays paint along a path.
struct StrokeStyle {
    float halfWidth = 2.0f;
    float taperIn = 0.15f;  // fraction of the length over which the mark swells
    float taperOut = 0.3f;  // ... and thins out again
    float bristles = 0.0f;  // bristle streaks across the width (0: a smooth mark)
    float dryness = 0.0f;   // 0 wet; towards 1 the brush runs dry along the stroke
    float ragged = 0.0f;    // noisy edge, as a fraction of the half-width
    uint32_t seed = 1;
    Blend blend = Blend::over;
    bool wrap = false;  // marks leaving one edge come back at the other (tiling pictures)
};

// Coverage of one stroke: (pixel index, amount) pairs, each pixel once.
void strokeCoverage(int width, int height, const std::vector<Point>& path, const StrokeStyle& style,
                    std::vector<std::pair<int, float>>& out);

void paintStroke(Canvas& canvas, const std::vector<Point>& path, Rgb colour, float opacity,
                 const StrokeStyle& style);
// Raises the mask to the stroke's coverage times value.
void maskStroke(Mask& mask, const std::vector<Point>& path, float value, const StrokeStyle& style);

// A soft round dab: full inside radius - softness, fading to nothing at radius.
void paintDisc(Canvas& canvas, Point centre, float radius, float softness, Rgb colour,
               float opacity, Blend blend, bool wrap);

// Signed distances (negative inside), in pixels.
float segmentDistance(Point p, Point a, Point b);
float ellipseDistance(Point p, Point centre, float rx, float ry, float angle);
// A segment whose radius changes linearly from ra at a to rb at b.
float taperedCapsuleDistance(Point p, Point a, Point b, float ra, float rb);
float polygonDistance(Point p, const std::vector<Point>& polygon);

// Paper tooth and pigment grain: fine noise of the given strength (0..1).
void addGrain(Canvas& canvas, float amount, uint32_t seed);
