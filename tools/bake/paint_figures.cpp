// Figures on cards and on black: the man with the hat, the arched card, the
// bird card, the butterfly and the leaf.
#include <cmath>

#include "paint_design.h"
#include "painters.h"

namespace {

// Five-pointed star of outer radius r (inner radius r * inner).
std::vector<Point> starPolygon(Point centre, float r, float inner, float turn) {
    // Ten vertices alternate outer and inner radius 36° apart, the first outer one at turn + 90°,
    // pointing up in y-up design units.
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const float a = turn + kPi * 0.5f + kPi * i / 5.0f;
        const float radius = (i % 2 == 0) ? r : r * inner;
        points.push_back(centre + Point{std::cos(a), std::sin(a)} * radius);
    }
    return points;
}

// Aged paper: cream, blotched, a little darker towards the edges.
Rgb agedPaper(Point pixel, float edge, uint32_t seed) {
    // Blotches about 40 px across plus fine 4 px grain; edge at or below 0 mixes in 35% of a light
    // sepia, fading to none at edge 1, so callers pass the inside distance scaled to the darkened
    // band's width.
    const float blotch = fbm(pixel.x / 40.0f, pixel.y / 40.0f, seed, 4);
    const float fine = fbm(pixel.x / 4.0f, pixel.y / 4.0f, seed + 1u, 2);
    Rgb c = palette::paper * (0.86f + 0.16f * blotch + 0.06f * (fine - 0.5f));
    c = mixRgb(c, palette::sepia * 1.4f, 0.35f * std::clamp(1.0f - edge, 0.0f, 1.0f));
    return c;
}

}  // namespace

// White brush-textured shapes on a black canvas, painted back to front so later shapes cover
// earlier ones, with black ink lines last on top.
Canvas paintMan() {
    constexpr int kSize = 256;
    Canvas canvas(kSize, kSize);
    // Design units are pixels with y flipped: design (x, y) lands on pixel (x, 256 - y), so the
    // shoes at y = 16 sit on row 240.
    DesignView view{0.0f, static_cast<float>(kSize), 1.0f, 1.0f};
    const DesignBox all{0.0f, 0.0f, 256.0f, 256.0f};
    const uint32_t seed = 2100u;
    const Rgb white = grey(0.97f);
    const Rgb black = grey(0.02f);

    // Long coat: shoulders to the knees.
    const std::vector<Point> coat = smoothPath({{92, 160},
                                                {104, 172},
                                                {128, 175},
                                                {152, 172},
                                                {164, 160},
                                                {168, 120},
                                                {176, 72},
                                                {128, 66},
                                                {80, 72},
                                                {88, 120}},
                                               4, true);
    auto coatShape = [&](Point p) {
        // The closed smoothed coat outline, its edge nudged by noise of amount 2 at a 6-unit scale
        // so the silhouette is not crisp.
        return raggedEdge(polygonDistance(p, coat), p, 2.0f, 6.0f, seed);
    };
    auto legs = [](Point p) {
        const float left = taperedCapsuleDistance(p, {114, 74}, {112, 22}, 9.0f, 7.5f);
        const float right = taperedCapsuleDistance(p, {142, 74}, {145, 22}, 9.0f, 7.5f);
        return std::min(left, right);
    };
    auto shoes = [](Point p) {
        return std::min(ellipseDistance(p, {106, 16}, 14.0f, 6.5f, 0.05f),
                        ellipseDistance(p, {152, 16}, 14.0f, 6.5f, -0.05f));
    };
    auto arms = [](Point p) {
        const float left = taperedCapsuleDistance(p, {96, 162}, {84, 96}, 10.0f, 7.5f);
        const float right = taperedCapsuleDistance(p, {160, 162}, {172, 100}, 10.0f, 7.5f);
        return std::min(left, right);
    };
    auto hands = [](Point p) {
        return std::min(length(p - Point{83, 90}) - 7.0f, length(p - Point{173, 96}) - 7.0f);
    };
    auto cane = [](Point p) {
        const float shaft = taperedCapsuleDistance(p, {176, 104}, {186, 8}, 2.8f, 2.4f);
        // The crook over the hand.
        const float r = length(p - Point{168, 104});
        // The crook is a ring of radius 8 and half-thickness 2.6 around (168, 104), kept only
        // above y = 104, so it arcs from x = 160 over to the shaft top at (176, 104); 1e9 removes
        // the lower half.
        const float crook = (p.y > 104.0f) ? std::abs(r - 8.0f) - 2.6f : 1e9f;
        return std::min(shaft, crook);
    };
    auto head = [](Point p) { return ellipseDistance(p, {128, 190}, 15.0f, 19.0f, 0.0f); };
    auto neck = [](Point p) { return boxDistance(p, {128, 172}, {7.0f, 8.0f}); };
    auto hat = [](Point p) {
        const float brim = ellipseDistance(p, {128, 206}, 38.0f, 6.0f, 0.0f);
        const float crown = boxDistance(p, {128, 224}, {22.0f, 18.0f}) - 4.0f;
        return std::min(brim, crown);
    };

    // Legs, shoes and cane come before the coat so the coat hides their upper ends.
    paintDesign(canvas, view, all, legs, white, 1.0f, 0.4f, seed);
    paintDesign(canvas, view, all, shoes, white, 1.0f, 0.3f, seed);
    paintDesign(canvas, view, all, cane, grey(0.9f), 1.0f, 0.3f, seed);
    paintDesign(canvas, view, all, coatShape, white, 1.0f, 0.45f, seed);
    paintDesign(canvas, view, all, neck, white, 1.0f, 0.3f, seed);
    paintDesign(canvas, view, all, head, white, 1.0f, 0.3f, seed);
    // Arms with a dark seam so they stand off the coat.
    paintDesign(
        canvas, view, all, [&](Point p) { return arms(p) - 1.5f; }, black);
    // The black pass before used arms - 1.5, the arms 1.5 units fatter; this white fill leaves
    // that rim as a dark outline, the same way as for the hat.
    paintDesign(canvas, view, all, arms, white, 1.0f, 0.45f, seed);
    paintDesign(canvas, view, all, hands, white, 1.0f, 0.3f, seed);
    paintDesign(
        canvas, view, all, [&](Point p) { return hat(p) - 1.5f; }, black);
    paintDesign(canvas, view, all, hat, white, 1.0f, 0.35f, seed);

    // Ink details: hat band, coat opening, lapels, buttons, pockets, face.
    auto line = [&](std::vector<Point> points, float width) {
        // Smooths the points with 4 samples per span and paints a black band width units wide
        // centred on the open polyline.
        const std::vector<Point> smooth = smoothPath(points, 4, false);
        paintDesign(
            canvas, view, all, [&](Point p) { return polylineDistance(p, smooth) - width * 0.5f; },
            black);
    };
    line({{106, 213}, {128, 214}, {150, 213}}, 4.0f);
    line({{128, 166}, {129, 120}, {128, 68}}, 2.5f);
    line({{112, 168}, {122, 148}, {128, 140}}, 2.2f);
    line({{144, 168}, {134, 148}, {128, 140}}, 2.2f);
    line({{100, 104}, {116, 106}}, 2.2f);
    line({{140, 106}, {156, 104}}, 2.2f);
    line({{128, 60}, {128, 30}}, 2.0f);  // between the legs
    for (float y : {132.0f, 114.0f, 96.0f}) {
        paintDesign(
            canvas, view, all,
            [&](Point p) {
                return length(p - Point{134, y}) - 2.2f;
            },
            black);
    }
    // Eyes and a brow shadow under the brim.
    paintDesign(
        canvas, view, all,
        [](Point p) {
            // A flat ellipse 5 units tall at y = 201, just under the brim whose lower edge is near
            // y = 200, painted grey at 70% to shade the brow.
            return ellipseDistance(p, {128, 201}, 15.0f, 2.5f, 0.0f);
        },
        grey(0.25f), 0.7f);
    for (float x : {122.0f, 134.0f}) {
        paintDesign(
            canvas, view, all,
            [&](Point p) {
                return length(p - Point{x, 193}) - 1.8f;
            },
            black);
    }
    line({{123, 180}, {128, 178}, {133, 180}}, 1.6f);
    return canvas;
}

// Returns the painted card with its alpha mask turned into a grey canvas; the colour is multiplied
// by the alpha at the end, so outside the card it is black.
CutOut paintArchedCard() {
    constexpr int kWidth = 256;
    constexpr int kHeight = 512;
    // Shown three times taller than wide: one design unit is the card's
    // width across and a third of the picture's height up.
    const DesignView view{0.0f, static_cast<float>(kHeight), static_cast<float>(kWidth),
                          kHeight / 3.0f};
    // With scaleX 256 and scaleY about 170.67, design (1, 3) maps to pixel (256, 0); paintDesign
    // and maskDesign convert distances with the smaller scale, 170.67 pixels per unit.
    const DesignBox all{0.0f, 0.0f, 1.0f, 3.0f};
    const uint32_t seed = 3100u;
    Canvas canvas(kWidth, kHeight);
    Mask alpha(kWidth, kHeight);

    auto card = [](Point p) {
        // A box spanning x 0.07..0.93 and y 0.05..2.48, topped by a circle of radius 0.43 centred
        // on its top edge, so the arch rises to y 2.91.
        const float body = boxDistance(p, {0.5f, 1.265f}, {0.43f, 1.215f});
        const float arch = length(p - Point{0.5f, 2.48f}) - 0.43f;
        return std::min(body, arch);
    };
    // Only the alpha mask gets the ragged edge; the paper shading and the niche use the smooth
    // card distance.
    auto cardEdge = [&](Point p) { return raggedEdge(card(p), p, 0.012f, 0.05f, seed); };
    maskDesign(alpha, view, all, cardEdge);
    // The paper, darker towards the edge.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Point pixel{x + 0.5f, y + 0.5f};
            // inside is the depth in design units; dividing by 0.08 makes agedPaper darken over
            // the outer 0.08 design units.
            const float inside = -card(view.toDesign(pixel));
            canvas.at(x, y) = agedPaper(pixel, inside / 0.08f, seed);
        }
    }
    // Niche: a slate-blue wash inside a border line.
    auto niche = [&](Point p) { return card(p) + 0.075f; };
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Point pixel{x + 0.5f, y + 0.5f};
            const Point d = view.toDesign(pixel);
            // The niche distance is scaled by a fixed 200 rather than the view's scale, so
            // coverage runs from full at 0.0025 units inside to none 0.0025 outside.
            const float cover = std::clamp(0.5f - niche(d) * 200.0f, 0.0f, 1.0f);
            if (cover > 0.0f) {
                const float wash = fbm(pixel.x / 30.0f, pixel.y / 50.0f, seed + 5u, 4);
                // The wash blends from lighter sea blue at t = 0 to slate at t = 1 with t = 1.1 -
                // y / 2.6 plus noise: about 0 near the arch top (y ≈ 2.86), about 1 at y ≈ 0.3.
                const Rgb sky =
                    mixRgb(palette::seaBlue * 1.6f, palette::slate * 1.5f,
                           std::clamp(1.1f - d.y / 2.6f + 0.3f * (wash - 0.5f), 0.0f, 1.0f));
                // At most 90% of the wash, so some paper shows through.
                canvas.at(x, y) = mixRgb(canvas.at(x, y), sky, cover * 0.9f);
            }
        }
    }
    paintDesign(canvas, view, all, outlineOf(niche, 0.012f), palette::sepia * 0.8f, 1.0f, 0.3f,
                seed);
    paintDesign(canvas, view, all, outlineOf([&](Point p) { return card(p) + 0.035f; }, 0.008f),
                palette::sepia, 0.9f);
    // Small stars in the niche.
    const Point stars[] = {
        {0.25f, 2.55f}, {0.72f, 2.35f}, {0.34f, 2.25f}, {0.8f, 1.95f}, {0.2f, 1.7f}};
    for (const Point& s : stars) {
        const std::vector<Point> star = starPolygon(s, 0.035f, 0.45f, 0.0f);
        paintDesign(
            canvas, view, all, [&](Point p) { return polygonDistance(p, star); },
            palette::ochre * 1.2f);
    }
    // Ground with grass strokes.
    paintDesign(
        canvas, view, all,
        [&](Point p) { return std::max(p.y - 0.3f - 0.02f * std::sin(p.x * 20.0f), niche(p)); },
        palette::sepia * 1.1f, 1.0f, 0.5f, seed);

    // The standing figure: halo, robe, red sash, head, hands and a staff with a star.
    const Point headCentre{0.5f, 2.1f};
    paintDesign(
        canvas, view, all,
        [&](Point p) { return std::abs(length(p - headCentre) - 0.15f) - 0.012f; },
        palette::ochre * 1.15f);
    const std::vector<Point> robe = smoothPath({{0.42f, 1.98f},
                                                {0.5f, 2.0f},
                                                {0.58f, 1.98f},
                                                {0.63f, 1.6f},
                                                {0.70f, 0.9f},
                                                {0.74f, 0.36f},
                                                {0.5f, 0.32f},
                                                {0.26f, 0.36f},
                                                {0.30f, 0.9f},
                                                {0.37f, 1.6f}},
                                               5, true);
    auto robeShape = [&](Point p) { return polygonDistance(p, robe); };
    // The robe grown by 0.01 in ink first leaves a dark outline around the fill that follows.
    paintDesign(
        canvas, view, all, [&](Point p) { return robeShape(p) - 0.01f; }, palette::ink);
    paintDesign(canvas, view, all, robeShape, palette::seaBlue * 1.3f, 1.0f, 0.6f, seed);
    // Folds: darker brush strokes down the robe.
    StrokeStyle fold;
    fold.halfWidth = 2.2f;
    fold.bristles = 4.0f;
    fold.dryness = 0.4f;
    fold.blend = Blend::multiply;
    // Five fold strokes at x 0.40 to 0.60, mapped with view.toPixel because paintStroke takes
    // pixel positions; the spread from the centre grows by (1.75 - v) * 0.6 downwards, so for k =
    // 0 at v = 0.4 it is -0.1 * 1.81, near x 0.32, and the folds fan out towards the hem.
    for (int k = 0; k < 5; ++k) {
        const float x = 0.40f + 0.05f * k;
        fold.seed = seed + 20u + k;
        std::vector<Point> path;
        for (float v : {1.75f, 1.3f, 0.8f, 0.4f}) {
            const float spread = (x - 0.5f) * (1.0f + (1.75f - v) * 0.6f);
            path.push_back(view.toPixel({0.5f + spread + 0.01f * std::sin(v * 9.0f + k), v}));
        }
        paintStroke(canvas, smoothPath(path, 6, false), grey(0.55f), 0.8f, fold);
    }
    const std::vector<Point> sash = {{0.37f, 1.62f}, {0.44f, 1.66f}, {0.66f, 1.12f}, {0.6f, 1.05f}};
    // The max with the robe distance clips the sash to the robe.
    paintDesign(
        canvas, view, all,
        [&](Point p) { return std::max(polygonDistance(p, sash), robeShape(p)); }, palette::warmRed,
        1.0f, 0.5f, seed);
    // Hair falling to the shoulders, the face in front of it.
    paintDesign(
        canvas, view, all,
        [&](Point p) {
            // Hair is a round cap over the head and a box hanging below it, painted before the
            // face so the face covers its front.
            const float cap =
                ellipseDistance(p, headCentre + Point{0.0f, 0.015f}, 0.09f, 0.085f, 0.0f);
            const float fall = boxDistance(p, headCentre + Point{0.0f, -0.07f}, {0.088f, 0.075f});
            return std::min(cap, fall);
        },
        palette::ink * 1.5f, 1.0f, 0.4f, seed);
    auto face = [&](Point p) {
        return ellipseDistance(p, headCentre + Point{0.0f, -0.015f}, 0.058f, 0.07f, 0.0f);
    };
    paintDesign(canvas, view, all, face, Rgb{0.88f, 0.76f, 0.62f}, 1.0f, 0.3f, seed);
    for (float x : {-0.022f, 0.022f}) {
        paintDesign(
            canvas, view, all,
            [&](Point p) {
                return ellipseDistance(p, headCentre + Point{x, -0.005f}, 0.008f, 0.006f, 0.0f);
            },
            palette::ink);
    }
    // A sleeve reaching to the staff.
    auto sleeve = [](Point p) {
        return taperedCapsuleDistance(p, {0.55f, 1.9f}, {0.63f, 1.46f}, 0.05f, 0.035f);
    };
    paintDesign(
        canvas, view, all, [&](Point p) { return sleeve(p) - 0.008f; }, palette::ink);
    paintDesign(canvas, view, all, sleeve, palette::seaBlue * 1.5f, 1.0f, 0.5f, seed);
    paintDesign(
        canvas, view, all,
        [&](Point p) {
            // The staff runs at x = 0.66 from the ground up to y 2.45, under the star centred at
            // 2.5.
            return taperedCapsuleDistance(p, {0.66f, 0.3f}, {0.66f, 2.45f}, 0.012f, 0.01f);
        },
        palette::sepia * 0.8f, 1.0f, 0.3f, seed);
    const std::vector<Point> topStar = starPolygon({0.66f, 2.5f}, 0.07f, 0.42f, 0.0f);
    paintDesign(
        canvas, view, all, [&](Point p) { return polygonDistance(p, topStar) - 0.004f; },
        palette::ink);
    paintDesign(
        canvas, view, all, [&](Point p) { return polygonDistance(p, topStar); },
        palette::ochre * 1.2f);
    for (const Point& hand : {Point{0.655f, 1.5f}, Point{0.655f, 1.38f}}) {
        paintDesign(
            canvas, view, all,
            [&](Point p) { return ellipseDistance(p, hand, 0.03f, 0.025f, 0.0f); },
            Rgb{0.86f, 0.74f, 0.6f}, 1.0f, 0.2f, seed);
    }
    // Grain goes on before the alpha multiply, so it too is zeroed outside the card.
    addGrain(canvas, 0.05f, seed + 9u);
    // Outside the card: black.
    for (size_t i = 0; i < canvas.pixels.size(); ++i) {
        canvas.pixels[i] = canvas.pixels[i] * alpha.values[i];
    }
    return {canvas, canvasFromMask(alpha)};
}

// Alpha is the larger of card and bird coverage, so wing tips reaching past the radius-80 circle
// (out to about x 18 and 238) stay opaque.
CutOut paintBirdCard() {
    constexpr int kSize = 256;
    const DesignView view{0.0f, static_cast<float>(kSize), 1.0f, 1.0f};
    const DesignBox all{0.0f, 0.0f, 256.0f, 256.0f};
    const uint32_t seed = 4100u;
    Canvas canvas(kSize, kSize);
    Mask alpha(kSize, kSize);
    const Point centre{128.0f, 124.0f};
    auto card = [&](Point p) {
        return raggedEdge(length(p - centre) - 80.0f, p, 2.0f, 8.0f, seed);
    };

    // The bird: wings spread up and out, body, head to the right, a fanned tail.
    auto wing = [&](float side) {
        // The leading edge runs from the body to the tip at (128 ± 104, 214); the loop then walks
        // feather bases back to (128 ± 14, 118), each with a tip pushed outward and down and a
        // notch, giving the scalloped trailing edge.
        std::vector<Point> outline = {{128 + side * 8, 138},
                                      {128 + side * 30, 166},
                                      {128 + side * 62, 196},
                                      {128 + side * 104, 214}};
        // Trailing edge: feather tips, scalloped, back to the body.
        for (int k = 0; k <= 6; ++k) {
            const float t = k / 6.0f;
            const Point base{128 + side * (104 - 90 * t), 214 - 96 * t};
            const Point tip = base + Point{side * 6.0f, -16.0f + 6.0f * t};
            outline.push_back(tip);
            outline.push_back(base + Point{-side * 3.0f, -6.0f});
        }
        outline.push_back({128 + side * 8, 116});
        // Mirroring reverses the winding, so the left outline is reversed to wind the same way as
        // the right.
        if (side < 0) {
            std::reverse(outline.begin(), outline.end());
        }
        return outline;
    };
    const std::vector<Point> leftWing = smoothPath(wing(-1.0f), 3, true);
    const std::vector<Point> rightWing = smoothPath(wing(1.0f), 3, true);
    const std::vector<Point> tail = {{122, 96}, {104, 52}, {114, 58}, {122, 48}, {130, 58},
                                     {138, 48}, {144, 60}, {154, 54}, {136, 96}};
    const std::vector<Point> beak = {{148, 162}, {166, 157}, {148, 152}};
    auto bird = [&](Point p) {
        // Body: an ellipse tilted by -0.25 rad; then head circle, beak, tail and wings, joined by
        // taking the minimum distance.
        float d = ellipseDistance(p, {130, 122}, 17.0f, 34.0f, -0.25f);
        d = std::min(d, length(p - Point{138, 156}) - 13.0f);
        d = std::min(d, polygonDistance(p, beak));
        d = std::min(d, polygonDistance(p, tail));
        d = std::min(d, polygonDistance(p, leftWing));
        d = std::min(d, polygonDistance(p, rightWing));
        return d;
    };
    maskDesign(alpha, view, all, card);
    maskDesign(alpha, view, all, bird);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Point pixel{x + 0.5f, y + 0.5f};
            // The paper darkens over the outer 10 pixels of the ragged card.
            canvas.at(x, y) = agedPaper(pixel, -card(view.toDesign(pixel)) / 10.0f, seed);
        }
    }
    // A sepia ring at radius 72, 2 units wide, 8 units inside the card edge.
    paintDesign(canvas, view, all,
                outlineOf([&](Point p) { return length(p - centre) - 72.0f; }, 2.0f),
                palette::sepia, 0.9f, 0.4f, seed);
    // A soft shadow of the cut paper on the card, then the paper bird itself.
    paintDesign(
        canvas, view, all,
        [&](Point p) {
            // Evaluating the bird at p - (3, -3) moves it 3 right and 3 down; grown by 1 and
            // multiplied by grey 0.55 at half strength, it reads as a shadow under the cut bird.
            return bird(p - Point{3.0f, -3.0f}) - 1.0f;
        },
        grey(0.55f), 0.5f, 0.0f, seed, Blend::multiply);
    paintDesign(canvas, view, all, bird, palette::seaBlue * 0.8f, 1.0f, 0.5f, seed);
    // Cut details: slits along the feathers and an eye hole show the card.
    auto slit = [&](Point a, Point b) {
        paintDesign(
            canvas, view, all, [&](Point p) { return taperedCapsuleDistance(p, a, b, 1.6f, 0.6f); },
            palette::paper * 0.95f);
    };
    // Five slits per wing at t = 1/6..5/6 use the same feather-base formula as the wing outline,
    // so each starts beside a feather and runs inward and up; the paper colour makes them read as
    // cut through.
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 1; k <= 5; ++k) {
            const float t = k / 6.0f;
            const Point base{128 + side * (104 - 90 * t), 214 - 96 * t};
            slit(base + Point{-side * 4.0f, 2.0f},
                 base + Point{-side * (18.0f - 6.0f * t), 22.0f - 4.0f * t});
        }
    }
    for (int k = 0; k < 3; ++k) {
        slit({122.0f + 8.0f * k, 90.0f}, {116.0f + 12.0f * k, 62.0f});
    }
    paintDesign(
        canvas, view, all,
        [](Point p) {
            return length(p - Point{142, 159}) - 3.0f;
        },
        palette::paper);
    paintDesign(
        canvas, view, all,
        [](Point p) {
            return ellipseDistance(p, {130, 126}, 6.0f, 14.0f, -0.25f);
        },
        palette::warmRed, 1.0f, 0.4f, seed);
    addGrain(canvas, 0.05f, seed + 9u);
    for (size_t i = 0; i < canvas.pixels.size(); ++i) {
        canvas.pixels[i] = canvas.pixels[i] * alpha.values[i];
    }
    return {canvas, canvasFromMask(alpha)};
}

// Drawn symmetrically on black: for each side a red pair of wings, an ochre spot, an ink outline,
// three veins and an antenna, then the body last down the middle.
Canvas paintButterfly() {
    constexpr int kSize = 64;
    Canvas canvas(kSize, kSize);
    const DesignView view{0.0f, static_cast<float>(kSize), 1.0f, 1.0f};
    const DesignBox all{0.0f, 0.0f, 64.0f, 64.0f};
    const uint32_t seed = 5100u;
    for (float side : {-1.0f, 1.0f}) {
        const Point upper{32 + side * 14.0f, 40.0f};
        const Point lower{32 + side * 11.0f, 20.0f};
        auto wings = [&](Point p) {
            return std::min(ellipseDistance(p, upper, 14.0f, 11.0f, side * 0.5f),
                            ellipseDistance(p, lower, 9.0f, 10.0f, -side * 0.4f));
        };
        paintDesign(canvas, view, all, wings, palette::warmRed * 1.1f, 1.0f, 0.5f, seed);
        paintDesign(
            canvas, view, all,
            [&](Point p) {
                return ellipseDistance(p, upper + Point{side * 4.0f, 3.0f}, 5.0f, 4.0f, 0.0f);
            },
            palette::ochre * 1.2f);
        paintDesign(canvas, view, all, outlineOf(wings, 1.6f), palette::ink);
        for (int k = 0; k < 3; ++k) {
            // Vein ends lie 13 units from the upper wing centre at angles side * 0.6, 0.1 and -0.4
            // rad; for side 1 the first lands near (56.7, 47.3), for side -1 at its mirror image.
            const Point tip = upper + rotated(Point{side * 13.0f, 0.0f}, side * (0.6f - 0.5f * k));
            paintDesign(
                canvas, view, all,
                [&](Point p) {
                    return segmentDistance(p, {32, 32}, tip) - 0.5f;
                },
                palette::ink, 0.8f);
        }
        paintDesign(
            canvas, view, all,
            [&](Point p) {
                return segmentDistance(p, {32 + side * 1.0f, 46}, {32 + side * 8.0f, 58}) - 0.5f;
            },
            palette::slate * 1.5f);
    }
    // The body goes on last, over the inner ends of both wings' outlines and veins.
    paintDesign(
        canvas, view, all,
        [](Point p) {
            return taperedCapsuleDistance(p, {32, 46}, {32, 16}, 2.6f, 1.4f);
        },
        palette::ink * 1.5f);
    return canvas;
}

Canvas paintLeaf() {
    constexpr int kSize = 64;
    Canvas canvas(kSize, kSize);
    const DesignView view{0.0f, static_cast<float>(kSize), 1.0f, 1.0f};
    const DesignBox all{0.0f, 0.0f, 64.0f, 64.0f};
    const uint32_t seed = 5200u;
    const Point base{14.0f, 14.0f}, tip{54.0f, 54.0f};
    auto leaf = [&](Point p) {
        // Two circular arcs meeting at the base and the tip.
        const Point mid = (base + tip) * 0.5f;
        const Point axis = (tip - base) * (1.0f / length(tip - base));
        const Point normal{-axis.y, axis.x};
        const float half = length(tip - base) * 0.5f;
        const float r = half * 1.35f;
        // Both circles have radius r = 1.35 * half and centres offset along the normal by sqrt(r²
        // - half²), so each passes through base and tip and their intersection is a lens; here
        // half ≈ 28.28, r ≈ 38.18, offset ≈ 25.65, so the leaf is about 25 px wide.
        const float offset = std::sqrt(r * r - half * half);
        const float a = length(p - (mid + normal * offset)) - r;
        const float b = length(p - (mid - normal * offset)) - r;
        return std::max(a, b);
    };
    paintDesign(canvas, view, all, leaf, mixRgb(palette::ochre, palette::sepia, 0.4f) * 1.1f, 1.0f,
                0.6f, seed);
    paintDesign(canvas, view, all, outlineOf(leaf, 1.2f), palette::sepia * 0.6f);
    // The midrib starts at (6, 6), 8 units before the leaf base, so it sticks out as a stalk, and
    // stops at (50, 50), short of the tip.
    paintDesign(
        canvas, view, all,
        [&](Point p) {
            return segmentDistance(p, {6, 6}, {50, 50}) - 0.8f;
        },
        palette::sepia * 0.7f);
    for (int k = 1; k <= 4; ++k) {
        const Point on = base + (tip - base) * (k / 5.0f);
        for (float side : {-1.0f, 1.0f}) {
            // Veins start 1/5 to 4/5 along the midrib and leave at π/4 ± 1 rad, the midrib's
            // direction turned about 57° each way, 7.8 units long.
            const Point end = on + rotated(Point{6.0f, 0.0f}, kPi * 0.25f + side * 1.0f) * 1.3f;
            paintDesign(
                canvas, view, all, [&](Point p) { return segmentDistance(p, on, end) - 0.45f; },
                palette::sepia * 0.7f, 0.9f);
        }
    }
    return canvas;
}
