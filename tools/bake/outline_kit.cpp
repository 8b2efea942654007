#include "outline_kit.h"

#include <algorithm>
#include <cmath>

#include "paint_canvas.h"
#include "paint_noise.h"

BakePolygon polar(float cx, float cy, int count, const std::function<float(float)>& radius,
                  float startAngle) {
    BakePolygon polygon;
    for (int i = 0; i < count; ++i) {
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
    for (size_t i = 0; i + 1 < polygon.points.size(); i += 2) {
        const float x = polygon.points[i] * scale, y = polygon.points[i + 1] * scale;
        polygon.points[i] = x * c - y * s + dx;
        polygon.points[i + 1] = x * s + y * c + dy;
    }
}

float ringNoise(float angle, float frequency, uint32_t seed) {
    return fbm(std::cos(angle) * frequency + 10.0f, std::sin(angle) * frequency + 10.0f, seed, 4);
}

float span(const BakePolygon& p) {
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
