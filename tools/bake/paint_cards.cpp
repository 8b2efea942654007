// Cards: the title card, the pixel-art card and the façade atlas of the
// tile towers.
#include <cmath>

#include "paint_design.h"
#include "paint_lettering.h"
#include "painters.h"

namespace {

// Fractional part in [0, 1) even for negative input: frac(-0.25) = 0.75.
float frac(float v) {
    return v - std::floor(v);
}

}  // namespace

// Letters and an underline are first gathered into one coverage mask, then each covered pixel
// becomes grey coverage times an uneven ink load; pixels left at zero stay black.
Canvas paintTitleCard() {
    constexpr int kSize = 512;
    const char* title = "Quillastra";
    // Added onto the picture: black adds nothing, the lettering adds white.
    Mask ink(kSize, kSize);
    constexpr float kUnit = 46.0f;
    constexpr float kSlant = 0.18f;
    // Widened by kSlant * kUnit (about 8.3 px) before centring; the origin then sits at (512 -
    // width) / 2 across and 281.6 px down.
    const float width = textWidth(title, kUnit) + kSlant * kUnit;
    const Point origin{(kSize - width) * 0.5f, kSize * 0.55f};
    letterText(ink, title, origin, kUnit, kSlant, 7.5f, 2.2f, 0.6f);
    // A small brushed line beneath.
    StrokeStyle line;
    line.halfWidth = 3.2f;
    line.taperIn = 0.25f;
    line.taperOut = 0.45f;
    line.bristles = 3.0f;
    line.dryness = 0.35f;
    line.seed = 1301u;
    std::vector<Point> under;
    // Control points run from x = 174 to 338, about 44 px below the origin, bobbing by up to 3 px:
    // sin(t * 1.5π) peaks at t = 1/3 and reaches -1 at the end.
    for (int k = 0; k <= 6; ++k) {
        const float t = k / 6.0f;
        under.push_back({kSize * (0.34f + 0.32f * t),
                         origin.y + kUnit * 0.95f + 3.0f * std::sin(t * kPi * 1.5f)});
    }
    // Where the underline meets a letter the mask keeps the larger value rather than a sum.
    maskStroke(ink, smoothPath(under, 8, false), 1.0f, line);

    Canvas canvas(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float m = ink.at(x, y);
            if (m <= 0.0f) {
                continue;
            }
            // Ink loads unevenly along the strokes; keep it bright enough to read.
            const float load = 0.88f + 0.12f * fbm(x / 3.0f, y / 9.0f, 1302u, 3);
            canvas.at(x, y) = grey(m * load);
        }
    }
    return canvas;
}

// Pixel art with no smoothing: a border from each pixel's distance to the nearest side, four
// studs, then the emblem grid.
Canvas paintPixelCard() {
    constexpr int kSize = 32;
    // An off-white card with a dark border and a small star, one texel per cell.
    static const char* const emblem[] = {
        ".....#.....",  //
        ".....#.....",  //
        "....###....",  //
        "....###....",  //
        "###########",  //
        ".####r####.",  //
        "..#######..",  //
        "..#######..",  //
        ".####.####.",  //
        ".###...###.",  //
        "##.......##",  //
    };
    const Rgb card{0.93f, 0.91f, 0.85f};
    const Rgb shade{0.84f, 0.82f, 0.76f};
    const Rgb dark{0.16f, 0.14f, 0.15f};
    Canvas canvas(kSize, kSize, card);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Values 0 and 1 give a two-pixel dark frame, 2 a shade ring, and 3 shade only where x
            // + y is even.
            const int edge = std::min(std::min(x, y), std::min(kSize - 1 - x, kSize - 1 - y));
            if (edge < 2) {
                canvas.at(x, y) = dark;
            } else if (edge == 2 || (edge == 3 && ((x + y) & 1) == 0)) {
                canvas.at(x, y) = shade;
            }
        }
    }
    // Corner studs.
    for (int cy : {5, kSize - 6}) {
        for (int cx : {5, kSize - 6}) {
            canvas.at(cx, cy) = dark;
        }
    }
    for (int row = 0; row < 11; ++row) {
        for (int col = 0; col < 11; ++col) {
            const char c = emblem[row][col];
            if (c == '#') {
                // Cell (col, row) lands on pixel (10 + col, 10 + row), rows 10 to 20 top down; '.'
                // keeps the card colour.
                canvas.at(10 + col, 10 + row) = dark;
            } else if (c == 'r') {
                canvas.at(10 + col, 10 + row) = palette::warmRed;
            }
        }
    }
    return canvas;
}

// Eight façade patterns stacked as strips, strip 0 at the bottom in texture v; each pixel starts
// from noisy stone, its strip's case reshapes it, then brush texture, a cool tint and grain
// follow.
Canvas paintFloorAtlas() {
    constexpr int kSize = 256;
    constexpr float kStrip = 0.1275f;  // strip height in texture v
    Canvas canvas(kSize, kSize);
    const uint32_t seed = 8100u;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (x + 0.5f) / kSize;
            const float vTex = 1.0f - (y + 0.5f) / kSize;  // v counts from the bottom
            // Strips are 0.1275 * 256 = 32.64 px tall. Row 255 has vTex ≈ 0.002, strip 0, py ≈
            // 0.5; row 0 gives vTex / kStrip ≈ 7.83, strip 7, which holds only the atlas's
            // leftover top.
            const int strip = std::min(static_cast<int>(vTex / kStrip), 7);
            const float v = vTex / kStrip - strip;  // 0 at the strip's bottom
            const float px = u * kSize;             // across, in pixels
            const float py = v * kStrip * kSize;    // up the strip, in pixels (0..32.6)
            const float stone =
                0.62f + 0.16f * fbm(px / 10.0f, (py + strip * 40.0f) / 10.0f, seed, 4);
            float value = stone;
            // Distance to a horizontal joint at height h, and the like.
            auto joint = [](float d, float w) { return smoothStep(w, w * 0.3f, std::abs(d)); };
            switch (strip) {
                case 0: {
                    // Shaft: two courses of blocks, a slit window in the middle.
                    // Joints sit on the rows the tiles start at, so stacked
                    // tiles continue the courses.
                    const float course = py < 16.3f ? 0.0f : 1.0f;
                    const float bed = std::min(std::abs(py - 2.6f), std::abs(py - 16.3f));
                    const float offset = course * 32.0f;
                    // head is 1 at each multiple of 64 in px + offset and -31 mid-block, so |head|
                    // < 1.6 within about 2.6 px of a multiple; head joints only count where bed >
                    // 1.
                    const float head = std::abs(frac((px + offset) / 64.0f) - 0.5f) * 64.0f - 31.0f;
                    value *= 1.0f - 0.6f * std::max(joint(bed, 1.6f),
                                                    joint(head, 1.6f) * (bed > 1.0f ? 1.0f : 0.0f));
                    const float slit =
                        std::max(std::abs(px - 128.0f) - 4.0f, std::abs(py - 16.0f) - 9.0f);
                    if (slit < 0.0f) {
                        value = 0.12f;
                    } else if (slit < 2.0f) {
                        value *= 1.15f;
                    }
                    break;
                }
                case 1: {
                    // Arcade: arched openings between piers.
                    const float cell = frac(px / 32.0f) * 32.0f - 16.0f;
                    // Each 32 px bay has a 20 px opening: straight jambs below py 20, a round head
                    // of radius 10 above, and the max with 5 - py keeps the bottom 5 px solid.
                    const float arch = py > 20.0f ? length(Point{cell, py - 20.0f}) - 10.0f
                                                  : std::abs(cell) - 10.0f;
                    const float opening = std::max(arch, 5.0f - py);
                    value = opening < 0.0f ? 0.15f + 0.05f * stone
                                           : value * (opening < 2.0f ? 0.75f : 1.0f);
                    break;
                }
                case 2: {
                    // Brick bond.
                    const int row = static_cast<int>(py / 6.5f);
                    const float bed = frac(py / 6.5f) * 6.5f;
                    // Odd rows shift by 8 px; mortar is the first 1.2 px of each 16 × 6.5 brick's
                    // bottom and left, and tone is hashed per brick so each brick has one shade.
                    const float head = frac((px + (row & 1) * 8.0f) / 16.0f) * 16.0f;
                    const float tone =
                        hashUnit(static_cast<int>((px + (row & 1) * 8.0f) / 16.0f), row, seed + 2u);
                    value =
                        (bed < 1.2f || head < 1.2f) ? 0.3f : (0.5f + 0.25f * tone) * (stone + 0.3f);
                    break;
                }
                case 3: {
                    // Balustrade: rails and vase-shaped balusters.
                    const float cell = frac(px / 16.0f) * 16.0f - 8.0f;
                    // t maps py 7..25 onto 0..1; the baluster's half-width swells as 2 + 2.2
                    // sin(πt), cut to 70% from t = 0.6 up, e.g. 4.2 px at py 16.
                    const float t = (py - 7.0f) / 18.0f;
                    const float radius = 2.0f + 2.2f * std::sin(kPi * std::clamp(t, 0.0f, 1.0f)) *
                                                    (t < 0.6f ? 1.0f : 0.7f);
                    if (py < 6.0f || py > 26.0f) {
                        value *= (py < 3.0f || py > 29.0f) ? 0.7f : 1.1f;
                    } else {
                        value = std::abs(cell) < radius
                                    ? value * (1.0f - 0.3f * std::abs(cell) / radius)
                                    : 0.18f;
                    }
                    break;
                }
                case 4: {
                    // Round windows set in stone.
                    const float cell = frac(px / 42.67f) * 42.67f - 21.33f;
                    const float r = length(Point{cell, py - 16.3f});
                    value = r < 8.0f
                                ? 0.12f
                                : (r < 11.0f ? value * 1.2f : value * (r < 12.5f ? 0.6f : 1.0f));
                    break;
                }
                case 5: {
                    // Timber frame: dark beams in a lozenge lattice over plaster.
                    const float a = std::abs(frac((px + py) / 32.0f) - 0.5f) * 32.0f;
                    const float b = std::abs(frac((px - py) / 32.0f) - 0.5f) * 32.0f;
                    const float beam = std::min(
                        std::min(a, b), std::min(std::abs(py - 2.0f), std::abs(py - 30.6f)));
                    value = beam < 2.0f ? 0.22f : 0.8f + 0.1f * stone;
                    break;
                }
                case 6: {
                    // Collar and cap: a cornice with dentils over a shadow band.
                    if (py < 7.0f) {
                        value *= 0.45f;
                    } else if (py < 15.0f) {
                        const float tooth = frac(px / 12.0f);
                        value = tooth < 0.55f ? value * 1.1f : 0.22f;
                    } else if (py < 22.0f) {
                        value *= 0.85f + 0.35f * (py - 15.0f) / 7.0f;  // rounded moulding
                    } else if (py < 29.0f) {
                        value *= 0.7f;
                    } else {
                        value *= 1.2f;
                    }
                    break;
                }
                default: {
                    // Base: rusticated blocks with bevels and a dark doorway.
                    const float cell = frac(px / 42.67f) * 42.67f;
                    const float bevel =
                        std::min(std::min(cell, 42.67f - cell), std::min(py - 2.0f, 32.0f - py));
                    value *=
                        bevel < 3.0f ? (cell < 3.0f || 32.0f - py < 3.0f ? 1.25f : 0.6f) : 1.0f;
                    // A 24 px doorway with a round head of radius 12 centred at (128, 18)
                    // overrides the blocks.
                    const float door = py > 18.0f ? length(Point{px - 128.0f, py - 18.0f}) - 12.0f
                                                  : std::abs(px - 128.0f) - 12.0f;
                    if (door < 0.0f) {
                        value = 0.1f;
                    }
                    if (py < 2.5f) {
                        value = 0.25f;
                    }
                    break;
                }
            }
            // Angle 0 lays the brush streaks horizontally.
            value *= 0.92f + 0.12f * brushTexture({px, y + 0.5f}, seed + 5u, 0.0f);
            canvas.at(x, y) = Rgb{value * 0.96f, value * 0.98f, value * 1.02f};
        }
    }
    addGrain(canvas, 0.05f, seed + 9u);
    return canvas;
}
