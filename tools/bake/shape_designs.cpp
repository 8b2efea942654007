// Outline shapes, in world units: the show scales them by 8 to 375. The large
// landscape shapes of lists 1, 10 and 100 are designed in landscape_shapes.cpp;
// the bake step refuses any polygon that crosses itself.
#include "shape_designs.h"

#include <cmath>

#include "landscape_shapes.h"
#include "outline_kit.h"
#include "paint_canvas.h"
#include "paint_noise.h"

namespace {

// A cloud or crown: round lobes of varied size meeting in sharp notches.
BakePolygon lobed(float radius, int lobes, float depth, uint32_t seed) {
    return polar(0.0f, 0.0f, 480, [=](float a) {
        const float phase = a * lobes / (2.0f * kPi);
        const int lobe = static_cast<int>(std::floor(phase)) % lobes;
        const float bump = std::pow(std::abs(std::sin(kPi * phase)), 0.6f);
        const float size = 0.6f + 0.8f * hashUnit(lobe, 0, seed);
        return radius * (1.0f - depth + depth * bump * size) *
               (0.93f + 0.14f * ringNoise(a, 2.0f, seed));
    });
}

// A falling piece: a petal, a scrap of paper or a shard, of the given span.
BakePolygon piece(int kind, float size, uint32_t seed) {
    PaintRandom random(seed);
    BakePolygon polygon;
    if (kind == 0) {
        // Petal: pointed at one end, round at the other.
        const float width = random.range(0.35f, 0.6f);
        for (int i = 0; i < 16; ++i) {
            const float t = 2.0f * kPi * i / 16;
            polygon.points.push_back(0.5f * std::cos(t));
            polygon.points.push_back(0.5f * width * std::sin(t) * (0.55f + 0.45f * std::cos(t)));
        }
    } else if (kind == 1) {
        // Scrap: a few corners with torn edges between them.
        const int corners = 4 + random.below(3);
        std::vector<float> radii;
        for (int c = 0; c < corners; ++c) {
            radii.push_back(random.range(0.65f, 1.0f));
        }
        const int perEdge = 5;
        for (int i = 0; i < corners * perEdge; ++i) {
            const float a = 2.0f * kPi * i / (corners * perEdge);
            const int c = i / perEdge;
            const float t = static_cast<float>(i % perEdge) / perEdge;
            const float r = radii[c] + (radii[(c + 1) % corners] - radii[c]) * t;
            const float torn = (i % perEdge == 0) ? 1.0f : random.range(0.82f, 1.04f);
            polygon.points.push_back(0.5f * r * torn * std::cos(a));
            polygon.points.push_back(0.5f * r * torn * std::sin(a));
        }
    } else {
        // Shard: a few sharp corners at uneven angles.
        const int corners = 6 + random.below(2);
        float a = 0.0f;
        for (int i = 0; i < corners; ++i) {
            const float r = (i % 2 == 0) ? random.range(0.7f, 1.0f) : random.range(0.3f, 0.55f);
            polygon.points.push_back(0.5f * r * std::cos(a));
            polygon.points.push_back(0.5f * r * std::sin(a));
            a += 2.0f * kPi / corners * random.range(0.7f, 1.3f);
            a = std::min(a, 2.0f * kPi * (i + 1.9f) / corners);
        }
    }
    // Turned first, then sized, so the span holds for the turned piece.
    transform(polygon, 1.0f, random.range(0.0f, 2.0f * kPi), 0.0f, 0.0f);
    transform(polygon, size / std::max(span(polygon), 1e-6f), 0.0f, 0.0f, 0.0f);
    return polygon;
}

}  // namespace

std::vector<BakeShape> designCloudShapes() {
    std::vector<BakeShape> shapes;
    shapes.push_back(single(lobed(0.5f, 6, 0.2f, 11u)));
    shapes.push_back(designBough());
    // A ridge of hills.
    shapes.push_back(single(alongX(
        -1.0f, 1.0f, 120,
        [](float x) {
            return -0.1f + 0.35f * fbm(x * 2.0f + 5.0f, 0.5f, 13u, 4) * std::cos(x * 1.4f);
        },
        [](float) { return -0.6f; })));
    // Three puffs, each filled on its own.
    BakeShape puffs;
    const float places[][3] = {{-0.45f, -0.1f, 0.35f}, {0.05f, 0.15f, 0.45f}, {0.5f, -0.12f, 0.3f}};
    for (int k = 0; k < 3; ++k) {
        BakePolygon p = lobed(places[k][2], 5 + k, 0.2f, 20u + k);
        transform(p, 1.0f, 0.0f, places[k][0], places[k][1]);
        puffs.polygons.push_back(std::move(p));
    }
    shapes.push_back(std::move(puffs));
    return shapes;
}

std::vector<BakeShape> designLeafShapes() {
    std::vector<BakeShape> shapes;
    // A small willow leaf.
    shapes.push_back(single(alongX(
        -0.3f, 0.3f, 40,
        [](float x) {
            return 0.07f * std::sqrt(std::max(0.0f, 1.0f - (x / 0.3f) * (x / 0.3f))) + 0.001f;
        },
        [](float x) {
            return -0.07f * std::sqrt(std::max(0.0f, 1.0f - (x / 0.3f) * (x / 0.3f))) - 0.001f;
        })));
    shapes.push_back(designFeather());
    // An oak leaf: rounded lobes along both sides.
    shapes.push_back(single(alongX(
        -0.6f, 0.6f, 160,
        [](float x) {
            const float t = (x + 0.6f) / 1.2f;
            return (0.12f + 0.08f * std::abs(std::sin(t * kPi * 4.0f))) * std::sin(kPi * t) +
                   0.004f;
        },
        [](float x) {
            const float t = (x + 0.6f) / 1.2f;
            return -(0.12f + 0.08f * std::abs(std::sin(t * kPi * 4.0f + 0.8f))) *
                       std::sin(kPi * t) -
                   0.004f;
        })));
    // A blade of grass.
    shapes.push_back(single(alongX(
        -0.9f, 0.9f, 60, [](float x) { return 0.2f * x * x + 0.03f * (0.9f - x) / 1.8f + 0.002f; },
        [](float x) { return 0.2f * x * x - 0.03f * (0.9f - x) / 1.8f - 0.002f; })));
    // A five-pointed leaf.
    shapes.push_back(single(polar(0.0f, 0.0f, 200, [](float a) {
        return 0.25f + 0.3f * std::pow(0.5f + 0.5f * std::cos(5.0f * (a - kPi * 0.5f)), 2.0f);
    })));
    // A fern frond: leaflets along a stem, shrinking to the tip.
    shapes.push_back(single(alongX(
        -0.8f, 0.8f, 240,
        [](float x) {
            const float t = (x + 0.8f) / 1.6f;
            return (0.02f +
                    0.18f * (1.0f - t) * std::pow(std::abs(std::sin(t * kPi * 9.0f)), 0.5f)) *
                       std::sqrt(t) +
                   0.006f;
        },
        [](float x) {
            const float t = (x + 0.8f) / 1.6f;
            return -(0.02f + 0.18f * (1.0f - t) *
                                 std::pow(std::abs(std::sin(t * kPi * 9.0f + 1.5f)), 0.5f)) *
                       std::sqrt(t) -
                   0.006f;
        })));
    return shapes;
}

std::vector<BakeShape> designPieceShapes() {
    std::vector<BakeShape> shapes;
    shapes.push_back(single(piece(2, 0.12f, 300u)));
    // Shape 1: list 100, a ring of lobes. Its first polygon is a stray drop:
    // the falling piece 1001 is made of that polygon alone, and the later
    // shapes 2 to 12 replace the piece lists its lobes would take.
    BakeShape splash;
    BakePolygon drop = piece(0, 0.16f, 301u);
    transform(drop, 1.0f, 0.0f, 0.58f, -0.44f);
    splash.polygons.push_back(std::move(drop));
    for (BakePolygon& lobe : designLobeRing()) {
        splash.polygons.push_back(std::move(lobe));
    }
    shapes.push_back(std::move(splash));
    // Shapes 2 to 32: falling pieces spanning 0.03 to 0.2 units.
    for (int k = 2; k <= 32; ++k) {
        const float size = 0.03f + 0.17f * hashUnit(k, 1, 305u);
        shapes.push_back(single(piece(k % 3, size, 310u + static_cast<uint32_t>(k))));
    }
    // Shapes 33 to 39: torn paper of medium size.
    for (int k = 33; k < 40; ++k) {
        const float radius = 0.25f + 0.3f * hashUnit(k, 2, 306u);
        shapes.push_back(single(polar(0.0f, 0.0f, 160, [=](float a) {
            return radius * (0.75f + 0.4f * ringNoise(a, 1.5f, 320u + k) +
                             0.05f * ringNoise(a, 14.0f, 330u + k));
        })));
    }
    return shapes;
}

std::vector<BakeShape> designExtraShapes() {
    std::vector<BakeShape> shapes;
    // A crescent moon: the outer arc, then an inner arc back.
    BakePolygon moon;
    for (int i = 0; i <= 60; ++i) {
        const float a = -kPi * 0.5f + kPi * i / 60.0f;
        moon.points.push_back(0.6f * std::cos(a));
        moon.points.push_back(0.6f * std::sin(a));
    }
    for (int i = 59; i >= 1; --i) {
        const float a = -kPi * 0.5f + kPi * i / 60.0f;
        moon.points.push_back(0.3f * std::cos(a));
        moon.points.push_back(0.6f * std::sin(a));
    }
    shapes.push_back(single(std::move(moon)));
    // A band of waves.
    shapes.push_back(single(alongX(
        -1.0f, 1.0f, 160, [](float x) { return 0.12f + 0.08f * std::sin(x * 9.0f); },
        [](float x) { return -0.05f + 0.05f * std::sin(x * 9.0f + 0.6f); })));
    // A five-pointed star.
    shapes.push_back(single(polar(
        0.0f, 0.0f, 10,
        [](float a) {
            const int i = static_cast<int>(std::lround(a / (kPi / 5.0f)));
            return (i % 2 == 0) ? 0.7f : 0.28f;
        },
        kPi * 0.5f)));
    return shapes;
}
