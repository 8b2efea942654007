/*
 * Writes a small set of letters as broad-nib pen strokes into a coverage mask. Each glyph is a
 * list of polylines in glyph units. letterText scales them by unit, shears them by slant and flips
 * y into pixel rows. It smooths any stroke with more than two points, then sweeps an elliptical
 * nib along it with nibStroke. textWidth uses the same per-letter advance and spacing as
 * letterText, so the two agree on width. Letters missing from the table are skipped by both.
 */
#include "paint_lettering.h"

#include <cmath>
#include <cstring>

namespace {

constexpr float kSpacing = 0.1f;  // between letters, in glyph units

// Returns count + 1 points; the last one repeats the first angle a full turn later, so the
// polyline closes (count 14 gives 15 points).
std::vector<Point> oval(Point centre, float rx, float ry, int count, float start) {
    std::vector<Point> points;
    for (int i = 0; i <= count; ++i) {
        const float a = start + 6.2831853f * i / count;
        points.push_back(centre + Point{rx * std::cos(a), ry * std::sin(a)});
    }
    return points;
}

// The static table is built on first call only, so the pointers findGlyph returns stay valid for
// the rest of the program.
const std::vector<Glyph>& glyphs() {
    static const std::vector<Glyph> table = {
        {'Q',
         1.5f,
         {oval({0.66f, 0.8f}, 0.6f, 0.8f, 14, 1.9f),
          {{0.55f, 0.25f}, {0.8f, 0.02f}, {1.1f, -0.14f}, {1.45f, -0.1f}}}},
        {'u',
         1.05f,
         {{{0.06f, 1.0f},
           {0.06f, 0.3f},
           {0.18f, 0.04f},
           {0.4f, 0.0f},
           {0.62f, 0.15f},
           {0.7f, 0.45f},
           {0.72f, 1.0f}},
          {{0.72f, 1.0f}, {0.72f, 0.12f}, {0.8f, 0.0f}, {0.95f, 0.06f}}}},
        {'i',
         0.45f,
         {{{0.06f, 1.0f}, {0.06f, 0.12f}, {0.14f, 0.0f}, {0.3f, 0.06f}},
          {{0.05f, 1.34f}, {0.1f, 1.42f}}}},
        {'l', 0.45f, {{{0.1f, 1.75f}, {0.06f, 0.12f}, {0.14f, 0.0f}, {0.3f, 0.06f}}}},
        {'a',
         1.05f,
         {{{0.68f, 0.85f},
           {0.5f, 1.0f},
           {0.25f, 0.95f},
           {0.06f, 0.6f},
           {0.08f, 0.2f},
           {0.28f, 0.0f},
           {0.5f, 0.1f},
           {0.68f, 0.45f}},
          {{0.7f, 1.0f}, {0.7f, 0.12f}, {0.78f, 0.0f}, {0.95f, 0.06f}}}},
        {'s',
         0.72f,
         {{{0.6f, 0.86f},
           {0.42f, 1.0f},
           {0.18f, 0.96f},
           {0.08f, 0.78f},
           {0.2f, 0.58f},
           {0.44f, 0.46f},
           {0.58f, 0.26f},
           {0.5f, 0.06f},
           {0.28f, 0.0f},
           {0.04f, 0.1f}}}},
        {'t',
         0.62f,
         {{{0.24f, 1.45f}, {0.2f, 0.12f}, {0.3f, 0.0f}, {0.48f, 0.06f}},
          {{0.0f, 0.98f}, {0.52f, 1.0f}}}},
        {'r',
         0.75f,
         {{{0.06f, 1.0f}, {0.06f, 0.0f}},
          {{0.06f, 0.6f}, {0.2f, 0.88f}, {0.38f, 1.0f}, {0.6f, 0.94f}}}},
    };
    return table;
}

}  // namespace

// Linear, case-sensitive search that returns the first match, or nullptr for any character not in
// the table.
const Glyph* findGlyph(char letter) {
    for (const Glyph& g : glyphs()) {
        if (g.letter == letter) {
            return &g;
        }
    }
    return nullptr;
}

void nibStroke(Mask& mask, const std::vector<Point>& path, float nibLength, float nibThickness,
               float nibAngle) {
    const float c = std::cos(nibAngle), s = std::sin(nibAngle);
    // Each stamp scans a square of pixels reaching ceil(nibLength) + 2 from the integer centre.
    const int reach = static_cast<int>(std::ceil(nibLength)) + 2;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Point a = path[i], b = path[i + 1];
        // Stamps about every 0.4 pixels along a segment, so a 2-pixel segment gets 5 stamps and
        // any segment shorter than 0.4 gets 1.
        const int steps = std::max(1, static_cast<int>(length(b - a) / 0.4f));
        for (int k = 0; k < steps; ++k) {
            const Point centre = a + (b - a) * (static_cast<float>(k) / steps);
            const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
            for (int y = cy - reach; y <= cy + reach; ++y) {
                for (int x = cx - reach; x <= cx + reach; ++x) {
                    if (x < 0 || y < 0 || x >= mask.width || y >= mask.height) {
                        continue;
                    }
                    const Point d{x + 0.5f - centre.x, y + 0.5f - centre.y};
                    // Rotates the pixel-centre offset into the nib's frame: u runs along the nib,
                    // v across it.
                    const float u = d.x * c + d.y * s;
                    const float v = -d.x * s + d.y * c;
                    // k2 is below 1 inside the ellipse, exactly 1 on its outline, and above 1
                    // outside it.
                    const float k2 = std::sqrt((u * u) / (nibLength * nibLength) +
                                               (v * v) / (nibThickness * nibThickness));
                    // Distance of an ellipse, near its outline, in pixels.
                    const float edge = (k2 - 1.0f) * std::min(nibThickness * 1.6f, nibLength);
                    // A pixel on the outline gets 0.5. With thickness 1 and length 3 the scale is
                    // 1.6, so k2 = 1.2 gives edge 0.32 and cover 0.18.
                    const float cover = std::clamp(0.5f - edge, 0.0f, 1.0f);
                    float& m = mask.at(x, y);
                    // Keeps the maximum rather than a sum, so overlapping stamps and strokes never
                    // build up past a single stamp's cover.
                    m = std::max(m, cover);
                }
            }
        }
    }
}

float textWidth(const char* text, float unit) {
    float width = 0.0f;
    for (const char* c = text; *c != '\0'; ++c) {
        if (const Glyph* g = findGlyph(*c)) {
            // Each known letter adds its advance plus spacing; unknown letters add nothing.
            width += (g->advance + kSpacing) * unit;
        }
    }
    // Drops the trailing spacing: "Qu" at unit 10 gives (1.6 + 1.15) * 10 - 1 = 26.5, and empty
    // text gives -1.
    return width - kSpacing * unit;
}

float letterText(Mask& mask, const char* text, Point origin, float unit, float slant,
                 float nibLength, float nibThickness, float nibAngle) {
    float x = 0.0f;
    for (const char* c = text; *c != '\0'; ++c) {
        const Glyph* g = findGlyph(*c);
        if (g == nullptr) {
            continue;
        }
        for (const std::vector<Point>& stroke : g->strokes) {
            std::vector<Point> pixels;
            for (const Point& p : stroke) {
                // For origin (10, 50), unit 20, slant 0.2, pen x 0 and point (0, 1), the result is
                // (14, 30): slant leans upward points right, and rows grow downward.
                pixels.push_back(
                    {origin.x + (x + p.x + slant * p.y) * unit, origin.y - p.y * unit});
            }
            // Two-point strokes such as bars and dots go to the nib as they are; only longer ones
            // are smoothed.
            nibStroke(mask, pixels.size() > 2 ? smoothPath(pixels, 8, false) : pixels, nibLength,
                      nibThickness, nibAngle);
        }
        x += g->advance + kSpacing;
    }
    return (x - kSpacing) * unit;
}
