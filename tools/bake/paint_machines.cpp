// Machines: the airship and the scissor blade.
#include <cmath>

#include "paint_design.h"
#include "painters.h"

namespace {

// Keeps only the colour where the alpha picture is set, so the edges of the
// colour picture never bleed a background into the cut-out.
CutOut cutOut(Canvas& canvas, const Mask& alpha) {
    // Scales each colour by alpha × 1.5, capped at 1, so alpha of 2/3 or more keeps the full
    // colour and alpha 0.4 keeps 0.6 of it; the loop assumes the canvas and the mask have the same
    // number of pixels.
    for (size_t i = 0; i < canvas.pixels.size(); ++i) {
        canvas.pixels[i] = canvas.pixels[i] * std::min(alpha.values[i] * 1.5f, 1.0f);
    }
    return {canvas, canvasFromMask(alpha)};
}

}  // namespace

// Draws the mask from the union of all parts first, then shades the envelope pixel by pixel, then
// stacks paintDesign layers where each later call paints over the earlier ones, and finishes with
// grain and the cut-out.
CutOut paintAirship() {
    constexpr int kSize = 256;
    const DesignView view{0.0f, static_cast<float>(kSize), 1.0f, 1.0f};
    const DesignBox all{0.0f, 0.0f, 256.0f, 256.0f};
    const uint32_t seed = 6100u;
    Canvas canvas(kSize, kSize);
    Mask alpha(kSize, kSize);

    // Envelope: tail at x = 20, nose at x = 238, fullest a little ahead of the middle.
    constexpr float kTail = 20.0f, kNose = 238.0f, kAxis = 150.0f, kRadius = 40.0f;
    // t runs 0..1 from tail to nose and 4s(1 - s) peaks at s = 0.5; with s = t^0.8 that is t ≈
    // 0.42, so the radius of 40 is reached near x ≈ 112 and falls to 0 at both ends.
    auto radiusAt = [&](float x) {
        const float t = std::clamp((x - kTail) / (kNose - kTail), 0.0f, 1.0f);
        const float s = std::pow(t, 0.8f);
        return kRadius * std::pow(std::max(4.0f * s * (1.0f - s), 0.0f), 0.42f);
    };
    std::vector<Point> hull;
    // The top edge runs tail to nose and the bottom edge back again, 61 points each, so the list
    // is one closed outline; both ends sit on the axis, which puts two equal points at the nose.
    for (int i = 0; i <= 60; ++i) {
        const float x = kTail + (kNose - kTail) * i / 60.0f;
        hull.push_back({x, kAxis + radiusAt(x)});
    }
    for (int i = 60; i >= 0; --i) {
        const float x = kTail + (kNose - kTail) * i / 60.0f;
        hull.push_back({x, kAxis - radiusAt(x)});
    }
    // The shapes are combined as signed distances: min joins two shapes, max keeps their overlap,
    // and a negated operand cuts one out of another.
    auto envelope = [&](Point p) { return polygonDistance(p, hull); };
    const std::vector<Point> upperFin = {{28, 158}, {70, 168}, {52, 198}, {22, 202}};
    const std::vector<Point> lowerFin = {{28, 142}, {70, 132}, {52, 102}, {22, 98}};
    auto fins = [&](Point p) {
        return std::min(polygonDistance(p, upperFin), polygonDistance(p, lowerFin));
    };
    // Subtracting 4 grows the 30 × 8 half-size box by 4 units all round, which rounds its corners.
    auto gondola = [](Point p) { return boxDistance(p, {136, 94}, {30.0f, 8.0f}) - 4.0f; };
    auto struts = [](Point p) {
        float d = 1e9f;
        for (float x : {112.0f, 128.0f, 146.0f, 160.0f}) {
            // Each strut leans away from x = 136 by 30% over its height, so x = 112 ends at about
            // 104.8 and x = 160 at 167.2; the 1e9 start lets the first segment win the min.
            d = std::min(d, segmentDistance(p, {x, 100}, {x + (x - 136) * 0.3f, 116}) - 1.2f);
        }
        return d;
    };
    auto engine = [](Point p) { return ellipseDistance(p, {98, 96}, 9.0f, 6.0f, 0.0f); };
    auto propeller = [](Point p) { return ellipseDistance(p, {86, 96}, 2.5f, 14.0f, 0.0f); };
    auto ship = [&](Point p) {
        float d = std::min(envelope(p), fins(p));
        d = std::min(d, std::min(gondola(p), struts(p)));
        return std::min(d, std::min(engine(p), propeller(p)));
    };
    maskDesign(alpha, view, all, ship);

    // Envelope shaded as a lit cylinder, with rib seams and a long seam.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Point pixel{x + 0.5f, y + 0.5f};
            const Point d = view.toDesign(pixel);
            // The radius is held at 1 or more because it reaches 0 at the tail and nose, where v
            // would divide by zero.
            const float r = std::max(radiusAt(d.x), 1.0f);
            const float v = (d.y - kAxis) / r;  // -1 bottom .. 1 top
            // Pixels off the envelope are left as they are, so the fins and gondola get their
            // colour only from the layers below.
            if (std::abs(v) > 1.05f || envelope(d) > 1.0f) {
                continue;
            }
            const float curve = std::sqrt(std::max(1.0f - v * v, 0.0f));
            // Worked values: v = 0 gives 0.85, the top (v = 1) 0.6 and the bottom (v = -1) 0.1,
            // and the highlight adds up to 0.25 around v = 0.45.
            float light = 0.35f + 0.5f * curve + 0.25f * v;
            light += 0.25f * std::exp(-std::pow((v - 0.45f) / 0.15f, 2.0f));  // highlight
            // Ribs: gores bowed by the roundness.
            const float rib =
                std::abs(std::sin(kPi * (d.x - kTail) / 18.0f + 0.3f * (1.0f - curve)));
            light *= 0.88f + 0.12f * smoothStep(0.0f, 0.12f, rib);
            light *= 0.9f + 0.12f * brushTexture(pixel, seed, 0.0f);
            const Rgb colour = mixRgb(palette::slate * 0.6f, Rgb{0.86f, 0.87f, 0.86f},
                                      std::clamp(light, 0.0f, 1.0f));
            // Antialiased coverage: full at 0.5 inside the envelope, none at 0.5 outside.
            const float cover = std::clamp(0.5f - envelope(d), 0.0f, 1.0f);
            canvas.at(x, y) = mixRgb(canvas.at(x, y), colour, cover);
        }
    }
    // The long seam is a band 0.8 wide around y = axis + 0.15 r, kept to the envelope shrunk by 2
    // so it stops short of the outline.
    paintDesign(
        canvas, view, all,
        [&](Point p) {
            const float r = radiusAt(p.x);
            return std::max(std::abs(p.y - (kAxis + 0.15f * r)) - 0.8f, envelope(p) + 2.0f);
        },
        palette::slate * 0.7f, 0.8f);
    paintDesign(canvas, view, all, fins, palette::slate * 1.3f, 1.0f, 0.5f, seed);
    // The red band is the part of the fins within 5 units of x = 40, that is x from 35 to 45.
    paintDesign(
        canvas, view, all, [&](Point p) { return std::max(fins(p), std::abs(p.x - 40.0f) - 5.0f); },
        palette::warmRed, 1.0f, 0.4f, seed);
    // Outlines come after their fills so the ink lies on top; the gondola is painted after the
    // struts and so covers their upper ends.
    paintDesign(canvas, view, all, outlineOf(fins, 1.6f), palette::ink);
    paintDesign(canvas, view, all, outlineOf(envelope, 2.0f), palette::ink, 1.0f, 0.3f, seed);
    paintDesign(canvas, view, all, struts, palette::ink);
    paintDesign(canvas, view, all, engine, palette::slate * 0.8f, 1.0f, 0.3f, seed);
    paintDesign(canvas, view, all, propeller, grey(0.5f), 0.8f);
    paintDesign(canvas, view, all, gondola, palette::sepia * 1.3f, 1.0f, 0.5f, seed);
    paintDesign(canvas, view, all, outlineOf(gondola, 1.6f), palette::ink);
    // Five windows at x = 116, 126, …, 156, inside the gondola's body from x = 106 to 166.
    for (int k = 0; k < 5; ++k) {
        const Point window{116.0f + 10.0f * k, 96.0f};
        paintDesign(
            canvas, view, all,
            [&](Point p) {
                return boxDistance(p, window, {2.6f, 3.0f});
            },
            Rgb{0.95f, 0.85f, 0.55f});
    }
    // Nose cap.
    paintDesign(
        canvas, view, all, [&](Point p) { return std::max(envelope(p), 226.0f - p.x); },
        palette::slate * 0.7f, 1.0f, 0.3f, seed);
    addGrain(canvas, 0.04f, seed + 9u);
    return cutOut(canvas, alpha);
}

// Same order as the airship: mask from the union, steel shading, then ink and rivet layers, a
// hatch, grain and the cut-out.
CutOut paintScissorBlade() {
    constexpr int kSize = 512;
    const DesignView view{0.0f, static_cast<float>(kSize), 1.0f, 1.0f};
    const DesignBox all{0.0f, 0.0f, 512.0f, 512.0f};
    const uint32_t seed = 7100u;
    Canvas canvas(kSize, kSize);
    Mask alpha(kSize, kSize);
    const Point pivot{256.0f, 256.0f};

    // The blade lies right of the centre line, its straight cutting edge on
    // the line, its back curving out; the tip points up. The handle crosses
    // the pivot to a ring down and to the left.
    const std::vector<Point> blade = smoothPath({{256, 250},
                                                 {256.5f, 330},
                                                 {257.5f, 420},
                                                 {259, 490},
                                                 {270, 452},
                                                 {292, 380},
                                                 {311, 318},
                                                 {315, 282},
                                                 {300, 248}},
                                                6, true);
    auto bladeShape = [&](Point p) { return polygonDistance(p, blade); };
    auto boss = [&](Point p) { return length(p - pivot) - 24.0f; };
    auto shank = [&](Point p) {
        // The shank starts just inside the pivot, at (252, 252), and narrows from 17 to 12 on its
        // way to (200, 162).
        return taperedCapsuleDistance(p, pivot + Point{-4, -4}, {200, 162}, 17.0f, 12.0f);
    };
    const Point ringCentre{166.0f, 100.0f};
    auto ringOuter = [&](Point p) { return ellipseDistance(p, ringCentre, 66.0f, 56.0f, 0.45f); };
    auto ringInner = [&](Point p) { return ellipseDistance(p, ringCentre, 43.0f, 33.0f, 0.45f); };
    // The ring is the outer ellipse with the inner one cut out; both share the centre and the 0.45
    // turn, so the band's width follows the difference of their radii.
    auto ring = [&](Point p) { return std::max(ringOuter(p), -ringInner(p)); };
    auto piece = [&](Point p) {
        return std::min(std::min(bladeShape(p), boss(p)), std::min(shank(p), ring(p)));
    };
    maskDesign(alpha, view, all, piece);

    // Dark steel, lighter along the ground bevel of the cutting edge, with a
    // long polished streak and brushed grain along the blade.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Point pixel{x + 0.5f, y + 0.5f};
            const Point d = view.toDesign(pixel);
            const float inside = piece(d);
            // No coverage blend here: pixels up to 1 unit outside get full steel and the soft edge
            // comes from the alpha mask in cutOut.
            if (inside > 1.0f) {
                continue;
            }
            // x is divided by 2 and y by 40, so the noise changes slowly along y and gives long
            // streaks running the length of the blade.
            const float streak = fbm(pixel.x / 2.0f, pixel.y / 40.0f, seed, 3);
            float light = 0.22f + 0.12f * streak;
            // Only blade pixels with d.y above 262 take the blade shading, so the part near the
            // pivot is lit as handle; fromEdge is the distance from the cutting line x = 256, the
            // bevel is full within 2 of it and gone by 14, and the polish peaks 24 units in.
            if (bladeShape(d) < 0.5f && d.y > 262.0f) {
                const float fromEdge = d.x - 256.0f;
                light += 0.35f * smoothStep(14.0f, 2.0f, fromEdge);                     // bevel
                light += 0.18f * std::exp(-std::pow((fromEdge - 24.0f) / 5.0f, 2.0f));  // polish
            } else {
                // Handle: lit from the upper left.
                const Point n = d - (ring(d) < 0.5f ? ringCentre : pivot);
                light += 0.12f * std::clamp((-n.x + n.y) / (length(n) + 1.0f), -1.0f, 1.0f);
            }
            const Rgb steel = mixRgb(Rgb{0.10f, 0.12f, 0.15f}, Rgb{0.72f, 0.77f, 0.82f},
                                     std::clamp(light, 0.0f, 1.0f));
            canvas.at(x, y) = steel;
        }
    }
    paintDesign(canvas, view, all, outlineOf(piece, 2.5f), palette::ink, 1.0f, 0.3f, seed);
    paintDesign(canvas, view, all, outlineOf(boss, 2.0f), palette::ink);
    paintDesign(
        canvas, view, all, [&](Point p) { return length(p - pivot) - 9.0f; },
        Rgb{0.55f, 0.58f, 0.62f}, 1.0f, 0.3f, seed);
    // The slot is a band 1.6 wide around the line of slope 0.4 through the pivot, clipped to the
    // rivet's disc of radius 9.
    paintDesign(
        canvas, view, all,
        [&](Point p) {
            return std::max(std::abs(p.y - p.x * 0.4f - (pivot.y - pivot.x * 0.4f)) - 1.6f,
                            length(p - pivot) - 9.0f);
        },
        palette::ink);
    // A thin ink hatch along the back of the blade, as an engraver would.
    StrokeStyle hatch;
    hatch.halfWidth = 0.9f;
    hatch.seed = seed + 3u;
    for (int k = 0; k < 9; ++k) {
        const float y = 300.0f + 18.0f * k;
        // The back moves in as the hatch goes down the blade: k = 0 gives x = 308 and k = 8 gives
        // 274.4, the nine lines running from y = 300 to 444.
        const float back = 308.0f - 0.15f * k * k - 3.0f * k;
        // Ends are given in design units and turned into pixels, the coordinates paintStroke draws
        // in.
        std::vector<Point> hatchLine{view.toPixel({back - 10.0f, y}),
                                     view.toPixel({back, y + 8.0f})};
        paintStroke(canvas, hatchLine, palette::ink, 0.7f, hatch);
    }
    addGrain(canvas, 0.04f, seed + 9u);
    return cutOut(canvas, alpha);
}
