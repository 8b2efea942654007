// The tiling materials: canvas, stripes, rope, scales, cells and paper. Every
// mark is drawn with wrap-around and every noise with a period that divides
// the picture, so the pictures repeat without a seam.
#include <cmath>

#include "paint_brush.h"
#include "paint_noise.h"
#include "painters.h"

namespace {

float frac(float v) {
    return v - std::floor(v);
}

// A closed loop of control points around a centre, radius varying with angle.
std::vector<Point> loopAround(Point centre, float rx, float ry, int count, float phase) {
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        const float a = phase + 2.0f * kPi * i / count;
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return points;
}

// One petal of an ornament: a loop from the centre out to `length` and back.
std::vector<Point> petal(Point centre, float length, float width, float angle) {
    std::vector<Point> points;
    for (int i = 0; i < 12; ++i) {
        const float a = 2.0f * kPi * i / 12.0f;
        const Point local{length * 0.5f * (1.0f - std::cos(a)), width * 0.5f * std::sin(a)};
        points.push_back(centre + rotated(local, angle));
    }
    return points;
}

}  // namespace

Canvas paintPattern() {
    constexpr int kSize = 512;
    // The scenes repeat this picture every 4 to 7 world units and sample it
    // without mipmaps, so it is minified 9 to 14 times: the weave is soft and
    // of low contrast, the ornaments large and boldly drawn, the grain faint.
    constexpr int kThread = 16;  // 32 threads each way
    Canvas canvas(kSize, kSize);
    const Rgb base{1.0f, 0.975f, 0.94f};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int i = x / kThread, j = y / kThread;
            const float cx = (x % kThread + 0.5f) / kThread;
            const float cy = (y % kThread + 0.5f) / kThread;
            // Plain weave: warp (vertical) over weft where i + j is even.
            const bool warp = ((i + j) & 1) == 0;
            const float across = warp ? cx : cy;
            const int thread = warp ? i : j;
            const float position = static_cast<float>(warp ? y : x);
            float shade = 0.92f + 0.08f * std::sin(kPi * across);
            const float jitter = hashUnit(thread, warp ? 1 : 2, 41u) - 0.5f;
            const float slub =
                valueNoise(position / 32.0f, thread * 3.0f + (warp ? 0 : 1), 42u, 16);
            shade *= 1.0f + 0.04f * jitter + 0.04f * (slub - 0.5f);
            // A few darker threads run through the whole cloth.
            if (hashUnit(thread, warp ? 3 : 4, 43u) < 0.1f) {
                shade *= 0.9f;
            }
            const float mottle = fbm(x / 128.0f, y / 128.0f, 44u, 3, kSize / 128);
            shade *= 0.92f + 0.1f * mottle;
            canvas.at(x, y) = base * shade;
        }
    }

    // Ornaments on a diagonal lattice: rosettes of eight petals in a ring,
    // linked by a lozenge of lines, brushed in darker thread.
    const Rgb thread{0.70f, 0.66f, 0.60f};
    StrokeStyle line;
    line.halfWidth = 3.0f;
    line.bristles = 4.0f;
    line.dryness = 0.25f;
    line.taperIn = 0.05f;
    line.taperOut = 0.1f;
    line.blend = Blend::multiply;
    line.wrap = true;
    constexpr float kCell = 256.0f;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            const Point c{col * kCell + (row & 1 ? kCell * 0.5f : 0.0f) + kCell * 0.25f,
                          row * kCell + kCell * 0.25f};
            line.seed = 100u + static_cast<uint32_t>(row * 2 + col);
            for (int k = 0; k < 8; ++k) {
                const float angle = kPi * 0.25f * k;
                paintStroke(canvas, smoothPath(petal(c, 58.0f, 24.0f, angle), 4, true), thread,
                            0.9f, line);
            }
            StrokeStyle ring = line;
            ring.taperIn = 0.0f;
            ring.taperOut = 0.0f;
            paintStroke(canvas, smoothPath(loopAround(c, 18.0f, 18.0f, 10, 0.0f), 4, true), thread,
                        1.0f, ring);
            paintDisc(canvas, c, 8.0f, 3.0f, thread * 0.9f, 1.0f, Blend::multiply, true);
            const std::vector<Point> lozenge = {c + Point{0, -124}, c + Point{124, 0},
                                                c + Point{0, 124}, c + Point{-124, 0}};
            for (int k = 0; k < 4; ++k) {
                StrokeStyle thin = line;
                thin.halfWidth = 2.2f;
                thin.seed += 17u * (k + 1);
                paintStroke(canvas, {lozenge[k], lozenge[(k + 1) % 4]}, thread, 0.8f, thin);
            }
            for (const Point& p : lozenge) {
                paintDisc(canvas, p, 10.0f, 3.0f, thread, 0.9f, Blend::multiply, true);
            }
        }
    }
    addGrain(canvas, 0.025f, 45u);
    return canvas;
}

std::vector<uint8_t> negativeBytes(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> out(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        out[i] = static_cast<uint8_t>(255 - bytes[i]);
    }
    return out;
}

Canvas paintPattern3() {
    constexpr int kSize = 256;
    Canvas canvas(kSize, kSize);
    // Stripes of changing width whose widths add up to the picture's width.
    const int widths[] = {22, 9, 30, 6, 14, 26, 8, 18, 35, 12, 20, 7, 28, 21};
    const Rgb tones[] = {palette::paper,        palette::slate,        palette::paper * 0.85f,
                         palette::ink,          palette::sepia,        palette::paper,
                         palette::seaBlue,      palette::paper * 0.9f, palette::slate * 1.3f,
                         palette::warmRed,      palette::paper,        palette::ink,
                         palette::sepia * 1.4f, palette::paper * 0.8f};
    int left = 0;
    for (int s = 0; s < 14; ++s) {
        for (int x = left; x < left + widths[s] && x < kSize; ++x) {
            for (int y = 0; y < kSize; ++y) {
                const float streak = fbm((x - left) / 2.0f, y / 32.0f, 300u + s, 3, kSize / 32);
                // Brush drag along the stripe, darker at its edges.
                const float edge = std::min(x - left + 0.5f, left + widths[s] - x - 0.5f);
                const float rim = 0.85f + 0.15f * std::min(edge / 3.0f, 1.0f);
                canvas.at(x, y) = tones[s] * ((0.8f + 0.35f * streak) * rim);
            }
        }
        left += widths[s];
    }
    addGrain(canvas, 0.04f, 301u);
    return canvas;
}

Canvas paintPattern4() {
    constexpr int kSize = 256;
    Canvas canvas(kSize, kSize);
    const Rgb brown{0.34f, 0.20f, 0.10f};
    const Rgb ochre = palette::ochre;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Strands lie across the diagonal a = x + y, 32 pixels each, and
            // run along b = x - y. Shifting x or y by the picture size moves a
            // and b by whole periods, so every term below tiles.
            const float a = static_cast<float>(x + y);
            const float b = static_cast<float>(x - y);
            const float strand = frac(a / 32.0f);
            const int index = static_cast<int>(std::floor(a / 32.0f)) & 7;
            // The twist: each strand swells and turns away along its length.
            const float turn = 0.5f + 0.5f * std::sin(2.0f * kPi * (b / 64.0f + index * 0.37f));
            const float round = std::sin(kPi * strand);
            // Fibres slant inside the strand (c = a + b/2 tiles with period 128).
            const float c = a + 0.5f * b;
            const float fibre = fbm(c / 2.0f, b / 32.0f, 401u, 3, 64);
            const float hair = valueNoise(c / 1.0f, b / 8.0f, 402u, 128);
            const float groove = smoothStep(0.0f, 0.14f, strand) * smoothStep(1.0f, 0.86f, strand);
            float light = 0.30f + 0.70f * std::pow(round, 0.8f) * (0.75f + 0.25f * turn);
            light *= 0.70f + 0.35f * fibre + 0.45f * (hair - 0.5f);
            light *= 0.30f + 0.70f * groove;
            const float hue = fbm(a / 64.0f, b / 64.0f, 403u, 3, 4);
            const Rgb colour =
                mixRgb(brown, ochre, std::clamp(hue * 1.6f - 0.3f + 0.3f * round, 0.0f, 1.0f));
            canvas.at(x, y) = colour * (light * 1.3f);
        }
    }
    addGrain(canvas, 0.03f, 404u);
    return canvas;
}

Canvas paintPattern5() {
    constexpr int kSize = 256;
    constexpr float kWide = 64.0f;  // scale width
    constexpr float kStep = 32.0f;  // row step
    constexpr int kRows = 8;
    constexpr int kCols = 4;
    Canvas canvas(kSize, kSize);
    const Rgb light{0.97f, 0.96f, 0.93f};
    const Rgb shadow{0.55f, 0.60f, 0.66f};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Scales hang down like roof tiles: each row overlaps the row
            // below it, so the scale on top is the one of the highest row
            // that reaches the pixel.
            Rgb colour = shadow;
            bool found = false;
            const int row0 = static_cast<int>(std::floor(y / kStep));
            for (int r = row0 - 2; r <= row0 + 1 && !found; ++r) {
                const float offset = (r & 1) ? kWide * 0.5f : 0.0f;
                const int c0 = static_cast<int>(std::floor((x - offset) / kWide));
                for (int c = c0; c <= c0 + 1 && !found; ++c) {
                    const Point centre{c * kWide + offset + kWide * 0.5f, r * kStep};
                    const Point d = Point{x + 0.5f, y + 0.5f} - centre;
                    // A rounded shield hanging from its centre line.
                    const Point q{d.x / (kWide * 0.56f), d.y / (kStep * 1.45f)};
                    const float k = std::sqrt(q.x * q.x + q.y * q.y);
                    if (d.y < 0.0f || k > 1.0f) {
                        continue;
                    }
                    found = true;
                    const int wr = ((r % kRows) + kRows) % kRows;
                    const int wc = ((c % kCols) + kCols) % kCols;
                    const float tone = hashUnit(wc, wr, 501u);
                    // Light body, shaded towards the rim, a dark edge, and a
                    // feather's rib with barbs slanting from it.
                    float v = 1.0f - 0.5f * std::pow(k, 4.0f);
                    v *= smoothStep(1.0f, 0.9f, k) * 0.75f + 0.25f;
                    const float rib = std::exp(-std::abs(d.x) * 0.8f) * smoothStep(0.0f, 8.0f, d.y);
                    v *= 1.0f - 0.25f * rib * (1.0f - k);
                    const float barb = 0.5f + 0.5f * std::sin(std::abs(d.x) * 0.9f - d.y * 0.8f);
                    v *= 0.93f + 0.07f * barb * (1.0f - k);
                    v *= 0.94f + 0.1f * tone;
                    colour = mixRgb(shadow, light, std::clamp(v, 0.0f, 1.0f));
                }
            }
            canvas.at(x, y) = colour;
        }
    }
    addGrain(canvas, 0.03f, 503u);
    return canvas;
}

Canvas paintPattern6() {
    constexpr int kSize = 256;
    constexpr int kGrid = 6;  // seed points on a jittered 6 x 6 grid
    constexpr float kCell = static_cast<float>(kSize) / kGrid;
    Canvas canvas(kSize, kSize);
    std::vector<Point> seeds;
    for (int j = 0; j < kGrid; ++j) {
        for (int i = 0; i < kGrid; ++i) {
            seeds.push_back({(i + 0.2f + 0.6f * hashUnit(i, j, 601u)) * kCell,
                             (j + 0.2f + 0.6f * hashUnit(i, j, 602u)) * kCell});
        }
    }
    const Rgb warm[] = {palette::ochre, palette::warmRed * 1.15f, palette::sepia * 1.5f,
                        Rgb{0.85f, 0.45f, 0.22f}};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Point p{x + 0.5f, y + 0.5f};
            float d1 = 1e9f, d2 = 1e9f;
            int nearest = 0;
            Point nearestCentre;
            for (int s = 0; s < static_cast<int>(seeds.size()); ++s) {
                for (int oy = -1; oy <= 1; ++oy) {
                    for (int ox = -1; ox <= 1; ++ox) {
                        const Point c = seeds[s] + Point{ox * 1.0f * kSize, oy * 1.0f * kSize};
                        const float d = length(p - c);
                        if (d < d1) {
                            d2 = d1;
                            d1 = d;
                            nearest = s;
                            nearestCentre = c;
                        } else if (d < d2) {
                            d2 = d;
                        }
                    }
                }
            }
            const float wall = smoothStep(1.5f, 5.0f, d2 - d1);
            const float wash = fbm(x / 32.0f, y / 32.0f, 603u, 4, kSize / 32);
            Rgb colour = warm[nearest % 4] * (0.75f + 0.4f * wash);
            // A darker dot at the heart of each cell, with a pale ring.
            const float r = length(p - nearestCentre);
            const float dot = smoothStep(7.0f, 5.5f, r);
            const float ring = smoothStep(9.0f, 8.0f, r) * smoothStep(5.5f, 7.0f, r);
            colour = mixRgb(colour, palette::warmRed * 0.55f, dot);
            colour = mixRgb(colour, palette::paper, ring * 0.6f);
            colour = mixRgb(palette::ink * 1.5f, colour, 0.2f + 0.8f * wall);
            canvas.at(x, y) = colour;
        }
    }
    addGrain(canvas, 0.04f, 604u);
    return canvas;
}

Canvas paintPaper() {
    constexpr int kSize = 512;
    Canvas canvas(kSize, kSize);
    // Seen as darkness: the texture darkens what lies under it, so clean
    // paper is near black and fibres, blotches and stains are lighter. Blue
    // darkens a little more than red, which leaves the page yellowed.
    const Rgb fibreTone{0.20f, 0.23f, 0.30f};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float cloud = fbm(x / 64.0f, y / 64.0f, 701u, 5, kSize / 64);
            const float blotch = smoothStep(0.55f, 0.72f, cloud);
            const float fine = fbm(x / 8.0f, y / 8.0f, 702u, 3, kSize / 8);
            const float v = 0.035f + 0.05f * fine + 0.10f * blotch;
            canvas.at(x, y) = Rgb{v * 0.85f, v * 0.95f, v * 1.2f};
        }
    }
    // Stains: irregular washes, a little lighter inside, with a tide line at
    // the rim where the water dried.
    PaintRandom random(703u);
    for (int s = 0; s < 9; ++s) {
        const Point c{random.range(0.0f, kSize), random.range(0.0f, kSize)};
        const float r = random.range(12.0f, 44.0f);
        const float inside = random.range(0.03f, 0.07f);
        const int reach = static_cast<int>(r * 1.5f);
        for (int y = static_cast<int>(c.y) - reach; y <= static_cast<int>(c.y) + reach; ++y) {
            for (int x = static_cast<int>(c.x) - reach; x <= static_cast<int>(c.x) + reach; ++x) {
                const Point d = Point{x + 0.5f, y + 0.5f} - c;
                const float dist = length(d);
                const float angle = std::atan2(d.y, d.x);
                const float wobble =
                    fbm(std::cos(angle) * 2.0f + s * 5.0f, std::sin(angle) * 2.0f + 3.0f, 704u, 4);
                const float rim = r * (0.8f + 0.45f * wobble);
                const float body = smoothStep(rim, rim - 4.0f, dist) * inside;
                const float tide = std::exp(-std::pow((dist - rim) / 1.3f, 2.0f)) * 0.16f;
                Rgb& p = canvas.at(((x % kSize) + kSize) % kSize, ((y % kSize) + kSize) % kSize);
                p = p + Rgb{0.85f, 0.95f, 1.2f} * (body + tide);
            }
        }
    }
    // Fibres: short curling hairs scattered through the sheet.
    for (int f = 0; f < 700; ++f) {
        Point p{random.range(0.0f, kSize), random.range(0.0f, kSize)};
        float heading = random.range(0.0f, 2.0f * kPi);
        const float bend = random.range(-0.25f, 0.25f);
        const int steps = 4 + random.below(6);
        std::vector<Point> hair{p};
        for (int k = 0; k < steps; ++k) {
            heading += bend + random.range(-0.2f, 0.2f);
            p = p + Point{std::cos(heading), std::sin(heading)} * random.range(3.0f, 7.0f);
            hair.push_back(p);
        }
        StrokeStyle style;
        style.halfWidth = random.range(0.45f, 0.9f);
        style.taperIn = 0.3f;
        style.taperOut = 0.4f;
        style.seed = 710u + f;
        style.blend = Blend::lighten;
        style.wrap = true;
        paintStroke(canvas, smoothPath(hair, 4, false), fibreTone * random.range(0.6f, 1.5f),
                    random.range(0.5f, 1.0f), style);
    }
    addGrain(canvas, 0.03f, 706u);
    return canvas;
}

Canvas paintBlob() {
    constexpr int kSize = 256;
    Canvas canvas(kSize, kSize);
    const Point centre{kSize * 0.5f, kSize * 0.5f};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Point d = Point{x + 0.5f, y + 0.5f} - centre;
            const float r = length(d) / (kSize * 0.5f);
            const float angle = std::atan2(d.y, d.x);
            // The brush edge: radius ragged by noise around the circle.
            const float edgeNoise =
                fbm(std::cos(angle) * 3.0f + 8.0f, std::sin(angle) * 3.0f + 8.0f, 801u, 4);
            const float edge = 0.66f + 0.16f * (edgeNoise - 0.5f);
            float v = smoothStep(edge, edge - 0.32f, r);
            // Bristle streaks and a slightly uneven load of paint inside.
            const float streak = fbm(d.x / 5.0f + d.y / 40.0f, d.y / 24.0f, 802u, 3);
            v *= 0.86f + 0.14f * streak;
            v *= smoothStep(0.98f, 0.86f, r);  // black at the border: the texture is clamped
            canvas.at(x, y) = grey(v);
        }
    }
    Canvas grain(kSize, kSize);
    addGrain(grain, 0.05f, 803u);
    for (size_t i = 0; i < canvas.pixels.size(); ++i) {
        // Grain only where there is paint, so the border stays black.
        canvas.pixels[i] = canvas.pixels[i] + grain.pixels[i] * canvas.pixels[i].r;
    }
    return canvas;
}

Canvas paintGradient() {
    constexpr int kSize = 256;
    Canvas canvas(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (x + 0.5f) / kSize;
            const float v = std::pow(std::sin(kPi * u), 1.6f);
            canvas.at(x, y) = grey(v);
        }
    }
    Canvas grain(kSize, kSize);
    addGrain(grain, 0.025f, 901u);
    for (size_t i = 0; i < canvas.pixels.size(); ++i) {
        canvas.pixels[i] = canvas.pixels[i] + grain.pixels[i] * canvas.pixels[i].r;
    }
    return canvas;
}
