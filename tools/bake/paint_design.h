#pragma once

#include <algorithm>
#include <cmath>

#include "paint_brush.h"
#include "paint_noise.h"

// Figures are drawn in design units (y up) and mapped to pixels by a view,
// so a picture that the show stretches can be painted pre-squeezed.
struct DesignView {
    float originX = 0.0f;  // pixel position of the design origin
    float originY = 0.0f;
    float scaleX = 1.0f;  // pixels per design unit
    float scaleY = 1.0f;  // positive: design y runs up the picture

    Point toPixel(Point d) const { return {originX + d.x * scaleX, originY - d.y * scaleY}; }
    Point toDesign(Point p) const { return {(p.x - originX) / scaleX, (originY - p.y) / scaleY}; }
    float pixelsPerUnit() const { return std::min(std::abs(scaleX), std::abs(scaleY)); }
};

struct DesignBox {
    float x0, y0, x1, y1;  // design units
};

// Brush-paint texture: streaks along a direction plus blotches, around 1.
inline float brushTexture(Point pixel, uint32_t seed, float angle = 0.4f) {
    const Point q = rotated(pixel, -angle);
    const float streak = fbm(q.x / 1.5f, q.y / 14.0f, seed, 3);
    const float blot = fbm(pixel.x / 22.0f, pixel.y / 22.0f, seed + 3u, 3);
    return 0.8f + 0.25f * streak + 0.15f * blot;
}

// Paints where distance(design point) < 0, the distance in design units. With
// texture > 0 the colour varies like brushed paint.
template <class Distance>
void paintDesign(Canvas& canvas, const DesignView& view, DesignBox box, Distance distance,
                 Rgb colour, float opacity = 1.0f, float texture = 0.0f, uint32_t seed = 1u,
                 Blend blend = Blend::over) {
    const Point a = view.toPixel({box.x0, box.y0});
    const Point b = view.toPixel({box.x1, box.y1});
    const int x0 = std::max(static_cast<int>(std::floor(std::min(a.x, b.x))) - 1, 0);
    const int x1 = std::min(static_cast<int>(std::ceil(std::max(a.x, b.x))) + 1, canvas.width);
    const int y0 = std::max(static_cast<int>(std::floor(std::min(a.y, b.y))) - 1, 0);
    const int y1 = std::min(static_cast<int>(std::ceil(std::max(a.y, b.y))) + 1, canvas.height);
    const float ppu = view.pixelsPerUnit();
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Point pixel{x + 0.5f, y + 0.5f};
            const float d = distance(view.toDesign(pixel)) * ppu;
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f) * opacity;
            if (cover <= 0.0f) {
                continue;
            }
            Rgb c = colour;
            if (texture > 0.0f) {
                c = c * (1.0f + texture * (brushTexture(pixel, seed) - 1.0f));
            }
            canvas.at(x, y) = blendPixel(canvas.at(x, y), c, cover, blend);
        }
    }
}

template <class Distance>
void maskDesign(Mask& mask, const DesignView& view, DesignBox box, Distance distance,
                float value = 1.0f) {
    const Point a = view.toPixel({box.x0, box.y0});
    const Point b = view.toPixel({box.x1, box.y1});
    const int x0 = std::max(static_cast<int>(std::floor(std::min(a.x, b.x))) - 1, 0);
    const int x1 = std::min(static_cast<int>(std::ceil(std::max(a.x, b.x))) + 1, mask.width);
    const int y0 = std::max(static_cast<int>(std::floor(std::min(a.y, b.y))) - 1, 0);
    const int y1 = std::min(static_cast<int>(std::ceil(std::max(a.y, b.y))) + 1, mask.height);
    const float ppu = view.pixelsPerUnit();
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float d = distance(view.toDesign({x + 0.5f, y + 0.5f})) * ppu;
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f) * value;
            mask.at(x, y) = std::max(mask.at(x, y), cover);
        }
    }
}

// An outline of the given width (design units) around a region.
template <class Distance>
auto outlineOf(Distance distance, float width) {
    return [distance, width](Point p) { return std::abs(distance(p)) - width * 0.5f; };
}

// Distance to a polyline in design units.
inline float polylineDistance(Point p, const std::vector<Point>& points) {
    float d = 1e30f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        d = std::min(d, segmentDistance(p, points[i], points[i + 1]));
    }
    return d;
}

// Signed distance to an axis-aligned box.
inline float boxDistance(Point p, Point centre, Point half) {
    const Point d{std::abs(p.x - centre.x) - half.x, std::abs(p.y - centre.y) - half.y};
    const Point outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return length(outside) + std::min(std::max(d.x, d.y), 0.0f);
}

// Smooth union of two distances (k: blend radius).
inline float smoothUnion(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

// A ragged edge: the distance nudged by noise along the outline.
inline float raggedEdge(float distance, Point p, float amount, float scale, uint32_t seed) {
    return distance + amount * (fbm(p.x / scale, p.y / scale, seed, 3) - 0.5f);
}
