// The three landscape shapes. Where each keeps its mass and where it stays
// open was measured on the show's frames: the second world multiplies these
// shapes into the picture at scales up to 300, last pass black, so every
// filled part the camera looks at turns black under the figures and trails;
// the first world paints the same outlines in colour at scales 30 to 150.
#include "landscape_shapes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "outline_kit.h"
#include "paint_canvas.h"
#include "paint_noise.h"

namespace {

// A clump of leaves: round lobes with a hand-cut edge, straight cuts between
// a few dozen corners.
BakePolygon clump(float cx, float cy, float radius, int lobes, uint32_t seed) {
    const int corners = std::max(18, lobes * 7);
    PaintRandom random(seed);
    const float turn = random.range(0.0f, 2.0f * kPi);
    return polar(
        cx, cy, corners,
        [&](float a) {
            const float phase = (a - turn) * lobes / (2.0f * kPi);
            const int lobe = static_cast<int>(std::floor(phase)) + 64;
            const float bump = std::pow(std::abs(std::sin(kPi * phase)), 0.6f);
            const float size = 0.55f + 0.45f * hashUnit(lobe, 1, seed);
            const float cut = 0.97f + 0.06f * random.unit();
            return radius * (0.62f + 0.38f * bump * size) * cut;
        },
        turn);
}

// A tapered limb along a curve, its width cut unevenly from facet to facet.
BakePolygon limb(OutlinePoint from, OutlinePoint via, OutlinePoint to, float rootWidth,
                 float tipWidth, uint32_t seed) {
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    const int count = std::clamp(static_cast<int>(length * 36.0f), 6, 48);
    const std::vector<OutlinePoint> spine = curvedSpine(from, via, to, count, seed);
    PaintRandom random(seed + 1);
    std::vector<float> jitter;
    for (int i = 0; i < count; ++i) {
        jitter.push_back(0.85f + 0.3f * random.unit());
    }
    return strip(spine, [&](float s) {
        const int i = std::clamp(static_cast<int>(std::lround(s * (count - 1))), 0, count - 1);
        const float w = rootWidth + (tipWidth - rootWidth) * s;
        return i == count - 1 ? 0.0f : 0.5f * w * jitter[i];
    });
}

// A bump of height 1 at `centre` along a quill, `width` wide.
float bump(float s, float centre, float width) {
    const float d = (s - centre) / width;
    return std::exp(-d * d);
}

// A petal of a ring: from a scalloped inner edge at `root` out to a round end
// at `reach`, between the angles centre - half and centre + half (radians).
BakePolygon petal(float centre, float half, float root, float reach, uint32_t seed) {
    PaintRandom random(seed);
    BakePolygon polygon;
    const int edge = 26;
    for (int i = 0; i <= edge; ++i) {  // the round outer end, cut in facets
        const float u = static_cast<float>(i) / edge;
        const float a = centre - half + 2.0f * half * u;
        const float rise = std::pow(std::max(0.0f, std::sin(kPi * u)), 0.35f);
        const float r = root + (reach - root) * rise * (0.96f + 0.06f * random.unit());
        polygon.points.push_back(r * std::cos(a));
        polygon.points.push_back(r * std::sin(a));
    }
    for (int i = edge - 1; i >= 1; --i) {  // the scalloped inner edge back
        const float u = static_cast<float>(i) / edge;
        const float a = centre - half + 2.0f * half * u;
        const float r = root * (1.0f - 0.06f * std::sin(kPi * u));
        polygon.points.push_back(r * std::cos(a));
        polygon.points.push_back(r * std::sin(a));
    }
    return polygon;
}

}  // namespace

BakeShape designBough() {
    // A tree in the lower left corner: its trunk climbs the left edge, a bough
    // runs along the bottom, and leaf clumps crowd both. The second world's
    // views cross the middle and the upper right, so only bare twigs with
    // small clumps reach in there; in the opening the whole tree is printed
    // red on the white feather.
    BakeShape shape;
    struct Limb {
        OutlinePoint from, via, to;
        float root, tip;
    };
    const Limb limbs[] = {
        {{-1.0f, -1.07f}, {-0.86f, -0.1f}, {-0.92f, 0.98f}, 0.12f, 0.035f},  // trunk
        {{-1.0f, -0.95f}, {-0.2f, -0.7f}, {0.72f, -0.86f}, 0.085f, 0.02f},   // bough
        {{-0.9f, -0.2f}, {-0.5f, -0.15f}, {-0.1f, 0.12f}, 0.035f, 0.008f},   // twigs
        {{-0.88f, 0.5f}, {-0.55f, 0.62f}, {-0.2f, 0.5f}, 0.03f, 0.008f},
        {{-0.35f, -0.78f}, {-0.2f, -0.5f}, {0.05f, -0.4f}, 0.03f, 0.008f},
        {{0.2f, -0.8f}, {0.45f, -0.6f}, {0.75f, -0.55f}, 0.025f, 0.006f},
    };
    for (size_t k = 0; k < std::size(limbs); ++k) {
        const Limb& l = limbs[k];
        shape.polygons.push_back(
            limb(l.from, l.via, l.to, l.root, l.tip, 600u + static_cast<uint32_t>(k)));
    }
    struct Clump {
        float x, y, r;
    };
    const Clump clumps[] = {
        // Along the bottom.
        {-0.82f, -0.8f, 0.26f},
        {-0.48f, -0.84f, 0.25f},
        {-0.15f, -0.86f, 0.22f},
        {0.15f, -0.92f, 0.16f},
        {0.48f, -0.92f, 0.13f},
        {-0.7f, -0.55f, 0.2f},
        {-0.36f, -0.62f, 0.18f},
        // Up the left edge.
        {-0.92f, -0.35f, 0.15f},
        {-0.95f, 0.7f, 0.17f},
        {-0.75f, 0.9f, 0.16f},
        {-0.98f, 0.3f, 0.12f},
        // At the twigs' ends.
        {-0.08f, 0.14f, 0.07f},
        {-0.18f, 0.5f, 0.07f},
        {0.07f, -0.38f, 0.06f},
        {0.77f, -0.54f, 0.07f},
    };
    PaintRandom random(41u);
    for (size_t k = 0; k < std::size(clumps); ++k) {
        const Clump& c = clumps[k];
        shape.polygons.push_back(
            clump(c.x, c.y, c.r, 4 + random.below(3), 500u + static_cast<uint32_t>(k)));
    }
    return shape;
}

BakeShape designFeather() {
    // A long feather whose vanes are split into barbs, from the quill's base
    // at the upper left to its tip at the lower right; the barbs sweep toward
    // the tip in bunches with splits between them. White, it is the ground of
    // the opening, whose view runs along the quill; dark, it is crossed by the
    // second world's views near the middle, so the barbs stand wider apart
    // there, the upper vane is torn short where the airship passes, and the
    // lower vane, seldom crossed, is the broader one.
    BakeShape shape;
    const int count = 160;
    const std::vector<OutlinePoint> quill =
        curvedSpine({-0.98f, 0.9f}, {-0.05f, 0.05f}, {0.92f, -0.76f}, count, 700u);
    shape.polygons.push_back(
        strip(quill, [](float s) { return s < 1.0f ? 0.014f * (1.0f - 0.7f * s) : 0.0f; }));
    PaintRandom random(701u);
    const float step = 0.025f / 2.3f;  // between barbs, as a share of the quill
    const float breadth = 0.36f;
    for (int side = -1; side <= 1; side += 2) {
        float s = 0.1f;
        while (s < 0.97f) {
            const int bunch = 2 + random.below(5);
            for (int b = 0; b < bunch && s < 0.97f; ++b) {
                const int i = static_cast<int>(s * (count - 1));
                const OutlinePoint p = quill[i];
                const OutlinePoint q = quill[std::min(i + 1, count - 1)];
                const float along = std::atan2(q.y - p.y, q.x - p.x);
                const float profile = std::pow(std::sin(kPi * std::pow(s, 0.7f)), 0.6f);
                const float vane = side > 0 ? 1.0f - 0.9f * bump(s, 0.42f, 0.16f) : 1.3f;
                const float length = breadth * vane * profile * random.range(0.85f, 1.05f);
                const float angle = along + side * random.range(0.55f, 0.75f);
                const OutlinePoint end{p.x + length * std::cos(angle),
                                       p.y + length * std::sin(angle)};
                const float curl = side * 0.15f * length;
                const OutlinePoint via{0.5f * (p.x + end.x) - curl * std::sin(angle),
                                       0.5f * (p.y + end.y) + curl * std::cos(angle)};
                shape.polygons.push_back(limb(p, via, end, 0.045f, 0.004f,
                                              800u + static_cast<uint32_t>(shape.polygons.size())));
                s += step * random.range(0.85f, 1.15f) * (1.0f + 1.5f * bump(s, 0.58f, 0.2f));
            }
            s += step * random.range(0.8f, 1.6f);  // a split between bunches
        }
    }
    return shape;
}

std::vector<BakePolygon> designLobeRing() {
    // A ring of lobes around a wide clearing, open toward the upper right.
    // As the first world's backdrop its lobes are the sea-blue ground at the
    // sides of the view while the strands grow in the clearing; in the second
    // world the camera passes through the clearing and the opening, and the
    // lobes darken only the edges. Notches cut the lobes apart.
    struct Lobe {
        float degrees, halfWidth, root, reach;
    };
    const Lobe lobes[] = {
        {86, 7.2f, 0.78f, 1.0f},   {106, 8, 0.6f, 1.06f},     {127, 8.8f, 0.5f, 1.04f},
        {147, 8.8f, 0.5f, 1.07f},  {169, 8.8f, 0.53f, 1.02f}, {191, 8, 0.6f, 1.05f},
        {212, 7.2f, 0.66f, 1.0f},  {232, 6.4f, 0.7f, 1.04f},  {252, 6.4f, 0.72f, 0.98f},
        {300, 5.6f, 0.76f, 0.98f}, {322, 5.6f, 0.74f, 1.02f},
    };
    std::vector<BakePolygon> polygons;
    for (size_t i = 0; i < std::size(lobes); ++i) {
        const Lobe& l = lobes[i];
        polygons.push_back(petal(l.degrees * kPi / 180.0f, l.halfWidth * kPi / 180.0f, l.root,
                                 l.reach, 900u + static_cast<uint32_t>(i)));
    }
    return polygons;
}
