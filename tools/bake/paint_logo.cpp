// The logo: an emblem of a quill and a star inside rings, drawn as thin
// closed outlines of pure red on black. The show traces it into contours:
// starting on a pixel whose red is exactly 255, following neighbours whose
// red is above 200. So every outline here is a closed chain one pixel wide in
// which each pixel touches exactly two others, and no two outlines touch;
// then each traces whole, as one long contour. The show stretches the logo
// 1.7 times in width, so it is designed 1.7 times wider than it is painted.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "paint_brush.h"
#include "painters.h"

namespace {

constexpr int kSize = 128;
constexpr float kWiden = 1.7f;

struct Pixel {
    int x, y;
};

int chebyshev(Pixel a, Pixel b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

// Design units: x across (0 .. 217.6), y up (0 .. 128).
Pixel toPixel(Point design) {
    return {static_cast<int>(std::floor(design.x / kWiden)),
            static_cast<int>(std::floor(kSize - design.y))};
}

// A closed outline as a chain of pixels in which consecutive pixels touch
// and no pixel could be skipped (its neighbours along the chain never touch).
std::vector<Pixel> pixelLoop(const std::vector<Point>& outline) {
    std::vector<Pixel> chain;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        const float span = length(Point{(b.x - a.x) / kWiden, b.y - a.y});
        const int steps = std::max(1, static_cast<int>(span * 6.0f));
        for (int k = 0; k < steps; ++k) {
            const Pixel p = toPixel(a + (b - a) * (static_cast<float>(k) / steps));
            if (chain.empty() || p.x != chain.back().x || p.y != chain.back().y) {
                chain.push_back(p);
            }
        }
    }
    while (chain.size() > 1 && chain.front().x == chain.back().x &&
           chain.front().y == chain.back().y) {
        chain.pop_back();
    }
    for (bool changed = true; changed && chain.size() > 3;) {
        changed = false;
        for (size_t i = 0; i < chain.size() && chain.size() > 3; ++i) {
            const Pixel prev = chain[(i + chain.size() - 1) % chain.size()];
            const Pixel next = chain[(i + 1) % chain.size()];
            if (chebyshev(prev, next) <= 1) {
                chain.erase(chain.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    return chain;
}

std::vector<Point> ellipse(Point centre, float rx, float ry, int count) {
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * kPi * i / count;
        points.push_back(centre + Point{rx * std::cos(a), ry * std::sin(a)});
    }
    return points;
}

// A star with rounded points: radius between r * inner and r, `points` lobes.
std::vector<Point> roundStar(Point centre, float r, float inner, int points, float turn) {
    std::vector<Point> outline;
    for (int i = 0; i < 240; ++i) {
        const float a = 2.0f * kPi * i / 240;
        const float lobe = std::pow(0.5f + 0.5f * std::cos(points * (a - turn)), 2.5f);
        const float radius = r * (inner + (1.0f - inner) * lobe);
        outline.push_back(centre + Point{radius * std::cos(a), radius * std::sin(a)});
    }
    return outline;
}

// The quill's feather: one outline around both vanes, each vane edge cut by
// two V notches as barbs split apart. t runs along the feather from base to tip.
std::vector<Point> featherOutline(Point base, Point tip) {
    const Point axis = (tip - base) * (1.0f / length(tip - base));
    const Point normal{-axis.y, axis.x};
    const float span = length(tip - base);
    auto width = [](float t) {
        return 16.0f * std::pow(std::max(std::sin(kPi * std::clamp(t, 0.0f, 1.0f)), 0.0f), 0.6f) *
               (1.0f - 0.2f * t);
    };
    auto notch = [](float t, float at) {
        return 1.0f - 0.5f * std::max(0.0f, 1.0f - std::abs(t - at) / 0.05f);
    };
    auto at = [&](float t, float off) { return base + axis * (t * span) + normal * off; };
    std::vector<Point> outline;
    for (int k = 0; k <= 60; ++k) {  // right vane, base to tip
        const float t = k / 60.0f;
        outline.push_back(at(t, -width(t) * notch(t, 0.42f) * notch(t, 0.7f) - 1.0f));
    }
    for (int k = 60; k >= 0; --k) {  // left vane, tip to base
        const float t = k / 60.0f;
        outline.push_back(at(t, width(t) * notch(t, 0.3f) * notch(t, 0.6f) + 1.0f));
    }
    return outline;
}

// A narrow closed loop along a segment: the quill's shaft and barrel.
std::vector<Point> slimLoop(Point a, Point b, float halfWidth) {
    const Point axis = (b - a) * (1.0f / length(b - a));
    const Point normal{-axis.y, axis.x};
    std::vector<Point> outline;
    for (int k = 0; k <= 20; ++k) {
        const float t = k / 20.0f;
        const float w = halfWidth * (1.0f - 0.35f * t);
        outline.push_back(a + (b - a) * t + normal * w);
    }
    for (int k = 0; k <= 10; ++k) {  // rounded far end
        const float angle = kPi * 0.5f - kPi * k / 10.0f;
        outline.push_back(b + (axis * std::cos(angle) + normal * std::sin(angle)) *
                                  (halfWidth * 0.65f));
    }
    for (int k = 20; k >= 0; --k) {
        const float t = k / 20.0f;
        const float w = halfWidth * (1.0f - 0.35f * t);
        outline.push_back(a + (b - a) * t - normal * w);
    }
    for (int k = 1; k < 10; ++k) {  // rounded near end
        const float angle = -kPi * 0.5f - kPi * k / 10.0f;
        outline.push_back(a + (axis * std::cos(angle) + normal * std::sin(angle)) * halfWidth);
    }
    return outline;
}

// A wave band: a wavy upper edge and a wavy lower edge, closed at the ends.
std::vector<Point> waveBand(float x0, float x1, float y, float thickness, float phase) {
    std::vector<Point> outline;
    for (int k = 0; k <= 40; ++k) {
        const float x = x0 + (x1 - x0) * k / 40.0f;
        outline.push_back({x, y + 4.0f * std::sin(x * 0.12f + phase)});
    }
    for (int k = 40; k >= 0; --k) {
        const float x = x0 + (x1 - x0) * k / 40.0f;
        outline.push_back({x, y - thickness + 4.0f * std::sin(x * 0.12f + phase + 0.5f)});
    }
    return outline;
}

std::vector<std::vector<Point>> emblemOutlines() {
    const Point centre{108.8f, 64.0f};
    std::vector<std::vector<Point>> outlines;
    // A border of twelve arc dashes, then a plain ring inside it.
    for (int dash = 0; dash < 12; ++dash) {
        const float a0 = 2.0f * kPi * (dash + 0.08f) / 12.0f;
        const float a1 = 2.0f * kPi * (dash + 0.92f) / 12.0f;
        std::vector<Point> arc;
        for (int k = 0; k <= 24; ++k) {
            const float a = a0 + (a1 - a0) * k / 24.0f;
            arc.push_back(centre + Point{62.3f * kWiden * std::cos(a), 62.3f * std::sin(a)});
        }
        for (int k = 24; k >= 0; --k) {
            const float a = a0 + (a1 - a0) * k / 24.0f;
            arc.push_back(centre + Point{59.0f * kWiden * std::cos(a), 59.0f * std::sin(a)});
        }
        outlines.push_back(arc);
    }
    outlines.push_back(ellipse(centre, 55.0f * kWiden, 55.0f, 720));
    const Point star{66.0f, 72.0f};
    outlines.push_back(roundStar(star, 34.0f, 0.5f, 5, kPi * 0.5f));
    outlines.push_back(roundStar(star, 14.0f, 0.5f, 5, kPi * 0.5f));
    outlines.push_back(roundStar({104.0f, 50.0f}, 10.0f, 0.55f, 4, 0.0f));
    outlines.push_back(roundStar({100.0f, 102.0f}, 9.0f, 0.55f, 4, 0.0f));
    for (const Point& s : {Point{84.0f, 108.0f}, Point{28.0f, 60.0f}}) {
        outlines.push_back(ellipse(s, 4.6f * kWiden, 4.6f, 80));
    }
    outlines.push_back(waveBand(54.0f, 97.0f, 42.0f, 5.0f, 0.0f));
    outlines.push_back(waveBand(72.0f, 108.0f, 29.0f, 4.0f, 1.3f));
    // The quill: the feather, its shaft inside it, the bare barrel below,
    // the nib, and a drop of ink.
    const Point base{124.0f, 36.0f}, tip{164.0f, 104.0f};
    const Point axis = (tip - base) * (1.0f / length(tip - base));
    outlines.push_back(featherOutline(base, tip));
    outlines.push_back(slimLoop(base + axis * 10.0f, base + axis * 60.0f, 3.6f));
    // Barrel and nib in one: widest at the feather, rounded to a point below.
    outlines.push_back(slimLoop(base - axis * 9.0f, base - axis * 26.0f, 3.8f));
    outlines.push_back(ellipse({142.0f, 22.0f}, 4.5f * kWiden, 5.0f, 90));
    return outlines;
}

}  // namespace

std::vector<uint8_t> paintLogoYcc(int& width, int& height) {
    width = kSize;
    height = kSize;
    // Which outline owns each pixel (0: none).
    std::vector<int> owner(size_t(kSize) * kSize, 0);
    const std::vector<std::vector<Point>> outlines = emblemOutlines();
    std::vector<std::vector<Pixel>> chains;
    bool sound = true;
    for (size_t c = 0; c < outlines.size(); ++c) {
        chains.push_back(pixelLoop(outlines[c]));
        for (const Pixel& p : chains.back()) {
            if (p.x < 1 || p.y < 1 || p.x >= kSize - 1 || p.y >= kSize - 1 ||
                owner[size_t(p.y) * kSize + p.x] != 0) {
                std::fprintf(stderr, "quillastra-bake: logo outline %zu overlaps at %d,%d\n", c,
                             p.x, p.y);
                sound = false;
                continue;
            }
            owner[size_t(p.y) * kSize + p.x] = static_cast<int>(c) + 1;
        }
    }
    // Each pixel must touch exactly its two chain neighbours and nothing else.
    for (size_t c = 0; c < chains.size(); ++c) {
        for (const Pixel& p : chains[c]) {
            int same = 0, other = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int o = owner[size_t(p.y + dy) * kSize + p.x + dx];
                    if ((dx != 0 || dy != 0) && o != 0) {
                        (o == static_cast<int>(c) + 1 ? same : other) += 1;
                    }
                }
            }
            if (same != 2 || other != 0) {
                std::fprintf(stderr,
                             "quillastra-bake: logo outline %zu touches at %d,%d (%d, %d)\n", c,
                             p.x, p.y, same, other);
                sound = false;
            }
        }
    }
    if (!sound) {
        return {};
    }
    // Y, Cb, Cr: black, and a red whose R works out above 255 (90 + 1.402 * 127),
    // so that after clamping it decodes to exactly 255 whatever the rounding.
    std::vector<uint8_t> ycc(size_t(kSize) * kSize * 3);
    for (size_t i = 0; i < owner.size(); ++i) {
        const bool line = owner[i] != 0;
        ycc[3 * i] = line ? 90 : 0;
        ycc[3 * i + 1] = line ? 82 : 128;
        ycc[3 * i + 2] = line ? 255 : 128;
    }
    return ycc;
}
