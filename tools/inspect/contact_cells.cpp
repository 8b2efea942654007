/*
 * Paints the contact sheet's cells into a Canvas. Labels are rasterised from stb_easy_font quads,
 * and pictures are resampled by area averaging and blended over a checkerboard. Triangles are
 * filled through a 4x4 supersampled mask, and a picture can be laid over a box after being turned.
 * drawPicture reads its source through sample, which clamps each rectangle to the picture. label,
 * drawPicture and fillChecker go through setPixel, while fillTriangles and overlayTurned write
 * sheet.pixels directly, so their boxes must lie inside the sheet.
 */
#include "contact_cells.h"

#include <algorithm>
#include <cmath>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace {

// Area-averaged sample of the picture over a source rectangle.
void sample(const Picture& p, float x0, float y0, float x1, float y1, float out[4]) {
    out[0] = out[1] = out[2] = out[3] = 0.0f;
    // The clamps keep at least one whole pixel (ix1 is at least ix0 + 1), so n is never zero for a
    // non-empty picture. Edge pixels count in full: x0 = 2.3 and x1 = 3.1 average columns 2 and 3
    // equally.
    const int ix0 = std::clamp(static_cast<int>(std::floor(x0)), 0, p.width - 1);
    const int iy0 = std::clamp(static_cast<int>(std::floor(y0)), 0, p.height - 1);
    const int ix1 = std::clamp(static_cast<int>(std::ceil(x1)), ix0 + 1, p.width);
    const int iy1 = std::clamp(static_cast<int>(std::ceil(y1)), iy0 + 1, p.height);
    int n = 0;
    for (int y = iy0; y < iy1; ++y) {
        for (int x = ix0; x < ix1; ++x) {
            const uint8_t* s = &p.rgb[(size_t(y) * p.width + x) * 3];
            out[0] += s[0];
            out[1] += s[1];
            out[2] += s[2];
            // A picture without alpha counts as opaque.
            out[3] += p.alpha.empty() ? 255.0f : p.alpha[size_t(y) * p.width + x];
            ++n;
        }
    }
    for (int i = 0; i < 4; ++i) {
        out[i] /= static_cast<float>(n);
    }
}

}  // namespace

void label(Canvas& sheet, int x, int y, const std::string& text) {
    static char buffer[60000];
    // stb_easy_font_print takes a writable char pointer, hence the copy.
    std::string copy = text;
    const int quads = stb_easy_font_print(0.0f, 0.0f, copy.data(), nullptr, buffer, sizeof buffer);
    for (int q = 0; q < quads; ++q) {
        // Each quad is four vertices of 16 bytes (three floats and a colour), 64 bytes in all; the
        // third vertex, at offset 32, is the corner opposite the first.
        const float* v0 = reinterpret_cast<const float*>(buffer + q * 64);
        const float* v2 = reinterpret_cast<const float*>(buffer + q * 64 + 32);
        for (int py = static_cast<int>(v0[1]); py < static_cast<int>(v2[1]); ++py) {
            for (int px = static_cast<int>(v0[0]); px < static_cast<int>(v2[0]); ++px) {
                setPixel(sheet, x + px, y + py, {235, 232, 220});
            }
        }
    }
}

void drawPicture(Canvas& sheet, const Picture& p, int boxX, int boxY, int boxW, int boxH,
                 float aspect, bool flipRows, int srcX, int srcY, int srcW, int srcH) {
    // A negative width selects the whole picture, and the height is taken from it too.
    if (srcW < 0) {
        srcW = p.width;
        srcH = p.height;
    }
    // Fits the largest box of the given aspect: a 200x100 box at aspect 4/3 first tries height
    // 150, which is too tall, so it becomes 133x100, centred 33 pixels in.
    int w = boxW, h = static_cast<int>(boxW / aspect);
    if (h > boxH) {
        h = boxH;
        w = static_cast<int>(boxH * aspect);
    }
    const int ox = boxX + (boxW - w) / 2, oy = boxY + (boxH - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float sy0 = static_cast<float>(y) * srcH / h;
            const float sy1 = static_cast<float>(y + 1) * srcH / h;
            // Flipping works inside the source rectangle: box row 0 reads the bottom slice of the
            // rectangle instead of its top.
            const float fy0 = flipRows ? srcH - sy1 : sy0, fy1 = flipRows ? srcH - sy0 : sy1;
            float c[4];
            sample(p, srcX + static_cast<float>(x) * srcW / w, srcY + fy0,
                   srcX + static_cast<float>(x + 1) * srcW / w, srcY + fy1, c);
            // Eight-pixel squares counted from the box's corner, in the same greys as fillChecker.
            const float checker = (((x / 8) + (y / 8)) & 1) ? 200.0f : 120.0f;
            const float a = c[3] / 255.0f;
            setPixel(sheet, ox + x, oy + y,
                     {static_cast<uint8_t>(c[0] * a + checker * (1 - a)),
                      static_cast<uint8_t>(c[1] * a + checker * (1 - a)),
                      static_cast<uint8_t>(c[2] * a + checker * (1 - a))});
        }
    }
}

void fillTriangles(Canvas& sheet, const std::vector<float>& triangles, float cx, float cy,
                   float scale, int boxX, int boxY, int boxSize) {
    // Triangles are marked in a mask four times finer each way, and each mask cell is set or not,
    // so overlaps add no extra coverage.
    constexpr int kSub = 4;
    const int size = boxSize * kSub;
    std::vector<uint8_t> hit(size_t(size) * size, 0);
    // Only complete groups of nine floats are read; z is ignored and any trailing floats are
    // dropped.
    for (size_t t = 0; t + 8 < triangles.size(); t += 9) {
        float px[3], py[3];
        for (int k = 0; k < 3; ++k) {
            // World to mask cells, centred on (cx, cy) with y flipped because rows go down. With
            // boxSize 100, scale 10 and cx 0, world x = 1 lands at cell 1 * 10 * 4 + 200 = 240,
            // which is pixel 60.
            px[k] = (triangles[t + 3 * k] - cx) * scale * kSub + size * 0.5f;
            py[k] = size * 0.5f - (triangles[t + 3 * k + 1] - cy) * scale * kSub;
        }
        // Twice the signed area; near-zero triangles are skipped before it is used as a divisor.
        const float area = (px[1] - px[0]) * (py[2] - py[0]) - (px[2] - px[0]) * (py[1] - py[0]);
        if (std::abs(area) < 1e-9f) {
            continue;
        }
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({px[0], px[1], px[2]}))));
        const int x1 =
            std::min(size - 1, static_cast<int>(std::ceil(std::max({px[0], px[1], px[2]}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({py[0], py[1], py[2]}))));
        const int y1 =
            std::min(size - 1, static_cast<int>(std::ceil(std::max({py[0], py[1], py[2]}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float sx = x + 0.5f, sy = y + 0.5f;
                float w[3];
                for (int k = 0; k < 3; ++k) {
                    const int a = (k + 1) % 3, b = (k + 2) % 3;
                    // Dividing each edge function by the signed area makes all three weights
                    // non-negative inside, whatever the winding.
                    w[k] = ((px[b] - px[a]) * (sy - py[a]) - (py[b] - py[a]) * (sx - px[a])) / area;
                }
                // Points on an edge count as inside, so triangles sharing an edge leave no gap.
                if (w[0] >= 0.0f && w[1] >= 0.0f && w[2] >= 0.0f) {
                    hit[size_t(y) * size + x] = 1;
                }
            }
        }
    }
    for (int y = 0; y < boxSize; ++y) {
        for (int x = 0; x < boxSize; ++x) {
            int count = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    count += hit[size_t(y * kSub + sy) * size + x * kSub + sx];
                }
            }
            if (count == 0) {
                continue;
            }
            // Coverage blends toward the ink: 8 of 16 cells set gives a half-way mix.
            const float a = count / static_cast<float>(kSub * kSub);
            const size_t at = (size_t(boxY + y) * sheet.width + boxX + x) * 3;
            const float ink[3] = {236.0f, 226.0f, 200.0f};
            for (int k = 0; k < 3; ++k) {
                sheet.pixels[at + k] =
                    static_cast<uint8_t>(sheet.pixels[at + k] * (1 - a) + ink[k] * a);
            }
        }
    }
}

void overlayTurned(Canvas& sheet, const Picture& p, float degrees, int boxX, int boxY,
                   int boxSize) {
    const float angle = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    for (int y = 0; y < boxSize; ++y) {
        for (int x = 0; x < boxSize; ++x) {
            // Box point in quad units (y up), turned back into the picture.
            const float wx = (x + 0.5f) / boxSize * 2.0f - 1.0f;
            const float wy = 1.0f - (y + 0.5f) / boxSize * 2.0f;
            // Rotating the box point by minus the angle finds where it came from in the turned
            // picture, then maps -1..1 to 0..1.
            const float u = (c * wx + s * wy + 1.0f) * 0.5f;
            const float v = (-s * wx + c * wy + 1.0f) * 0.5f;
            // Box points the turned picture does not cover keep what is already drawn there. At 45
            // degrees, the box corner (1, 1) gives u of about 1.2 and is skipped.
            if (u < 0.0f || v < 0.0f || u >= 1.0f || v >= 1.0f) {
                continue;
            }
            const int px = static_cast<int>(u * p.width);
            // v runs up while the picture's rows run top first, hence 1 - v.
            const int py = static_cast<int>((1.0f - v) * p.height);
            const size_t at = size_t(py) * p.width + px;
            // Straight alpha from the picture's alpha bytes; a picture without them covers fully.
            const float a = p.alpha.empty() ? 1.0f : p.alpha[at] / 255.0f;
            uint8_t* d = &sheet.pixels[(size_t(boxY + y) * sheet.width + boxX + x) * 3];
            for (int k = 0; k < 3; ++k) {
                d[k] = static_cast<uint8_t>(p.rgb[at * 3 + k] * a + d[k] * (1.0f - a));
            }
        }
    }
}

void fillChecker(Canvas& sheet, int boxX, int boxY, int boxSize) {
    for (int y = 0; y < boxSize; ++y) {
        for (int x = 0; x < boxSize; ++x) {
            // The same 8-pixel 120/200 grey checker that drawPicture shows behind transparent
            // pixels.
            const uint8_t v = (((x / 8) + (y / 8)) & 1) ? 200 : 120;
            setPixel(sheet, boxX + x, boxY + y, {v, v, v});
        }
    }
}
