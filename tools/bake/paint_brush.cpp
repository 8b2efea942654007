/*
 * Rasterises brush strokes into Canvas and Mask grids. smoothPath turns control points into a
 * dense Catmull-Rom polyline; strokeCoverage finds, for each pixel, its nearest polyline segment,
 * how far along the stroke it lies and on which side, then turns that into coverage with taper,
 * ragged edges and bristle streaks; paintStroke and maskStroke apply that list. All strokes share
 * one static scratch record, kept apart by a stamp counter. The rest are signed distance helpers,
 * a soft disc painter and a paper grain.
 */
#include "paint_brush.h"

#include "paint_noise.h"

std::vector<Point> smoothPath(const std::vector<Point>& control, int steps, bool closed) {
    std::vector<Point> out;
    const int n = static_cast<int>(control.size());
    if (n < 2 || steps < 1) {
        // Fewer than two points, or no steps, returns the input unchanged.
        return control;
    }
    // Closed paths wrap indices; open ones clamp, so an end tangent uses its end point twice.
    auto at = [&](int i) {
        if (closed) {
            return control[((i % n) + n) % n];
        }
        return control[std::clamp(i, 0, n - 1)];
    };
    // A closed path adds one more span, from the last point back to the first.
    const int spans = closed ? n : n - 1;
    for (int i = 0; i < spans; ++i) {
        const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        for (int k = 0; k < steps; ++k) {
            // t runs 0 to (steps - 1) / steps, so each span emits `steps` points starting at p1
            // and the final point is added once after: three open control points with 4 steps give
            // 2 × 4 + 1 = 9.
            const float t = static_cast<float>(k) / steps;
            const float t2 = t * t, t3 = t2 * t;
            // Catmull-Rom tangents are half the difference of each point's neighbours; the sum
            // below is the cubic Hermite basis.
            const Point m1 = (p2 - p0) * 0.5f;
            const Point m2 = (p3 - p1) * 0.5f;
            out.push_back(p1 * (2 * t3 - 3 * t2 + 1) + m1 * (t3 - 2 * t2 + t) +
                          p2 * (-2 * t3 + 3 * t2) + m2 * (t3 - t2));
        }
    }
    out.push_back(closed ? control[0] : control[n - 1]);
    return out;
}

namespace {

// Per-pixel nearest-segment record, reused between strokes; a pixel belongs to
// the current stroke only when its stamp matches.
struct StrokeScratch {
    std::vector<float> distance;
    std::vector<float> along;
    std::vector<float> lateral;
    std::vector<uint32_t> stamp;
    std::vector<int> touched;
    uint32_t current = 0;

    // A new size resets every array and the counter; otherwise bumping `current` invalidates all
    // stamps at once, so nothing is cleared per stroke.
    void prepare(size_t size) {
        if (distance.size() != size) {
            distance.assign(size, 0.0f);
            along.assign(size, 0.0f);
            lateral.assign(size, 0.0f);
            stamp.assign(size, 0);
            current = 0;
        }
        ++current;
        touched.clear();
    }
};

StrokeScratch& scratch() {
    static StrokeScratch instance;
    return instance;
}

// E.g. taperIn 0.2 at s 0.05 gives 0.25^0.6 ≈ 0.435; the 0.2 floor keeps the tips from vanishing.
float taperAt(float s, const StrokeStyle& style) {
    float w = 1.0f;
    if (style.taperIn > 0.0f && s < style.taperIn) {
        w *= std::pow(std::max(s / style.taperIn, 0.0f), 0.6f);
    }
    if (style.taperOut > 0.0f && s > 1.0f - style.taperOut) {
        w *= std::pow(std::max((1.0f - s) / style.taperOut, 0.0f), 0.6f);
    }
    return std::max(w, 0.2f);
}

}  // namespace

void strokeCoverage(int width, int height, const std::vector<Point>& path, const StrokeStyle& style,
                    std::vector<std::pair<int, float>>& out) {
    out.clear();
    if (path.size() < 2) {
        return;
    }
    StrokeScratch& s = scratch();
    s.prepare(size_t(width) * height);
    // Arc length up to each path point, so `along` runs on continuously across segments.
    std::vector<float> cumulative(path.size(), 0.0f);
    for (size_t i = 1; i < path.size(); ++i) {
        cumulative[i] = cumulative[i - 1] + length(path[i] - path[i - 1]);
    }
    const float total = std::max(cumulative.back(), 1e-3f);
    // The widest edge ragged noise allows, plus 1.5 px for the coverage ramp: halfWidth 4 with
    // ragged 0.25 reaches 6.5.
    const float reach = style.halfWidth * (1.0f + style.ragged) + 1.5f;

    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Point a = path[i], b = path[i + 1];
        const Point ab = b - a;
        const float len2 = std::max(dot(ab, ab), 1e-6f);
        const float segLength = std::sqrt(len2);
        const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - reach));
        const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + reach));
        const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - reach));
        const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + reach));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                int px = x, py = y;
                // With wrap, pixels fold onto the opposite side so strokes tile; without it they
                // are skipped.
                if (style.wrap) {
                    px = ((x % width) + width) % width;
                    py = ((y % height) + height) % height;
                } else if (x < 0 || y < 0 || x >= width || y >= height) {
                    continue;
                }
                const Point p{x + 0.5f, y + 0.5f};
                const float t = std::clamp(dot(p - a, ab) / len2, 0.0f, 1.0f);
                const Point q = a + ab * t;
                const float d = length(p - q);
                if (d > reach) {
                    continue;
                }
                const int index = py * width + px;
                // The first segment to reach a pixel this stroke claims it; later ones replace it
                // only when strictly closer, so `along` and the side come from the nearest
                // segment.
                if (s.stamp[index] != s.current) {
                    s.stamp[index] = s.current;
                    s.distance[index] = d;
                    s.touched.push_back(index);
                } else if (d >= s.distance[index]) {
                    continue;
                }
                s.distance[index] = d;
                s.along[index] = cumulative[i] + t * segLength;
                // The sign of the cross product records which side of the segment the pixel lies
                // on.
                s.lateral[index] = cross(ab, p - a) >= 0.0f ? d : -d;
            }
        }
    }

    for (int index : s.touched) {
        const float along = s.along[index];
        const float u = along / total;
        float w = style.halfWidth * taperAt(u, style);
        if (style.ragged > 0.0f) {
            const float side = s.lateral[index] >= 0.0f ? 1.0f : 0.0f;
            // Each side reads its own noise row (0 or 17), so the two edges rag differently; noise
            // of 0.5 leaves w unchanged.
            const float n = fbm(along / 3.0f, side * 17.0f, style.seed + 11u, 3);
            w *= 1.0f + style.ragged * (2.0f * n - 1.0f);
        }
        // A one-pixel ramp centred on the edge: d = w gives 0.5, w - 0.5 gives 1, w + 0.5 gives 0.
        float cover = std::clamp(w - s.distance[index] + 0.5f, 0.0f, 1.0f);
        if (cover <= 0.0f) {
            continue;
        }
        if (style.bristles > 0.0f) {
            // Lateral position relative to the local width, about -1 to 1 inside the stroke.
            const float across = s.lateral[index] / std::max(w, 0.5f);
            const float streak =
                fbm(across * style.bristles, along / (6.0f + style.halfWidth), style.seed, 2);
            // The threshold grows from 0.25 × dryness at the start to the full dryness at the end,
            // so more streaks drop out along the stroke.
            const float threshold = style.dryness * (0.25f + 0.75f * u);
            cover *= smoothStep(threshold - 0.1f, threshold + 0.1f, streak);
            cover *= 0.82f + 0.18f * streak;
        }
        if (cover > 0.0f) {
            out.emplace_back(index, cover);
        }
    }
}

void paintStroke(Canvas& canvas, const std::vector<Point>& path, Rgb colour, float opacity,
                 const StrokeStyle& style) {
    // The static list keeps its capacity between calls; strokeCoverage clears it first.
    static std::vector<std::pair<int, float>> cover;
    strokeCoverage(canvas.width, canvas.height, path, style, cover);
    for (const auto& [index, amount] : cover) {
        canvas.pixels[index] =
            blendPixel(canvas.pixels[index], colour, std::min(amount * opacity, 1.0f), style.blend);
    }
}

void maskStroke(Mask& mask, const std::vector<Point>& path, float value, const StrokeStyle& style) {
    static std::vector<std::pair<int, float>> cover;
    strokeCoverage(mask.width, mask.height, path, style, cover);
    for (const auto& [index, amount] : cover) {
        // Taking the maximum means overlapping strokes never build past the strongest one.
        mask.values[index] = std::max(mask.values[index], amount * value);
    }
}

void paintDisc(Canvas& canvas, Point centre, float radius, float softness, Rgb colour,
               float opacity, Blend blend, bool wrap) {
    const int x0 = static_cast<int>(std::floor(centre.x - radius - 1));
    const int x1 = static_cast<int>(std::ceil(centre.x + radius + 1));
    const int y0 = static_cast<int>(std::floor(centre.y - radius - 1));
    const int y1 = static_cast<int>(std::ceil(centre.y + radius + 1));
    const float soft = std::max(softness, 0.75f);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int px = x, py = y;
            if (wrap) {
                px = ((x % canvas.width) + canvas.width) % canvas.width;
                py = ((y % canvas.height) + canvas.height) % canvas.height;
            } else if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) {
                continue;
            }
            const float d = length(Point{x + 0.5f, y + 0.5f} - centre);
            // Alpha is 1 once soft inside the rim and falls linearly to 0 at it, then is
            // smoothstepped below: radius 10, soft 2, d 9 gives 0.5.
            const float a = std::clamp((radius - d) / soft, 0.0f, 1.0f);
            if (a > 0.0f) {
                Rgb& dst = canvas.at(px, py);
                dst = blendPixel(dst, colour, a * a * (3.0f - 2.0f * a) * opacity, blend);
            }
        }
    }
}

float segmentDistance(Point p, Point a, Point b) {
    const Point ab = b - a;
    // The projection is clamped onto the segment; a zero-length segment measures to a.
    const float t = std::clamp(dot(p - a, ab) / std::max(dot(ab, ab), 1e-9f), 0.0f, 1.0f);
    return length(p - (a + ab * t));
}

float ellipseDistance(Point p, Point centre, float rx, float ry, float angle) {
    const Point q = rotated(p - centre, -angle);
    // k (k - 1) / |grad k|: close to the true distance near the outline.
    const float k = std::sqrt((q.x * q.x) / (rx * rx) + (q.y * q.y) / (ry * ry));
    const float gx = q.x / (rx * rx), gy = q.y / (ry * ry);
    const float g = std::sqrt(gx * gx + gy * gy);
    // At the centre the gradient vanishes; the smaller radius stands in as the depth.
    if (g < 1e-6f) {
        return -std::min(rx, ry);
    }
    return k * (k - 1.0f) / g;
}

float taperedCapsuleDistance(Point p, Point a, Point b, float ra, float rb) {
    const Point ab = b - a;
    const float t = std::clamp(dot(p - a, ab) / std::max(dot(ab, ab), 1e-9f), 0.0f, 1.0f);
    // The radius runs from ra to rb with the projection t, so the capsule narrows or widens along
    // its axis.
    return length(p - (a + ab * t)) - (ra + (rb - ra) * t);
}

float polygonDistance(Point p, const std::vector<Point>& polygon) {
    float d = 1e30f;
    bool inside = false;
    // j trails i, so the closing edge from last to first is included; each crossing of a ray
    // toward +x flips `inside`, the even-odd rule.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[j], b = polygon[i];
        d = std::min(d, segmentDistance(p, a, b));
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
    }
    return inside ? -d : d;
}

void addGrain(Canvas& canvas, float amount, uint32_t seed) {
    const int w = canvas.width, h = canvas.height;
    std::vector<float> raw(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Per-pixel noise centred on zero.
            raw[size_t(y) * w + x] = hashUnit(x, y, seed) - 0.5f;
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float tooth = 0.0f;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // A wrapped 3×3 sum adds coarser clumps and keeps the grain tiling at the
                    // edges.
                    tooth += raw[size_t((y + dy + h) % h) * w + (x + dx + w) % w];
                }
            }
            const float g = amount * (0.5f * raw[size_t(y) * w + x] + 0.6f * tooth / 3.0f);
            Rgb& p = canvas.at(x, y);
            // The same amount goes to every channel, so the grain shifts lightness only.
            p = p + grey(g);
        }
    }
}
