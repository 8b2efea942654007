// quillastra-inspect contact DATADIR OUT.png: one sheet of every texture the
// show loads (cut-outs also over a checkerboard through their alpha) and of
// every outline shape, each labelled with its slot or list and file name.
// Pictures that the show stretches are also shown as drawn.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/outline_shapes.h"
#include "base/png_writer.h"
#include "commands.h"
#include "contact_sources.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace {

constexpr int kColumns = 8;
constexpr int kCell = 160;
constexpr int kLabel = 14;         // one line of label
constexpr int kTextureLabel = 26;  // two lines
constexpr int kGap = 8;
constexpr int kShapeColumns = 12;
constexpr int kShapeCell = 104;

struct Sheet {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    void set(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return;
        }
        uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
};

void label(Sheet& sheet, int x, int y, const std::string& text) {
    static char buffer[60000];
    std::string copy = text;
    const int quads = stb_easy_font_print(0.0f, 0.0f, copy.data(), nullptr, buffer, sizeof buffer);
    for (int q = 0; q < quads; ++q) {
        const float* v0 = reinterpret_cast<const float*>(buffer + q * 64);
        const float* v2 = reinterpret_cast<const float*>(buffer + q * 64 + 32);
        for (int py = static_cast<int>(v0[1]); py < static_cast<int>(v2[1]); ++py) {
            for (int px = static_cast<int>(v0[0]); px < static_cast<int>(v2[0]); ++px) {
                sheet.set(x + px, y + py, 235, 232, 220);
            }
        }
    }
}

// Area-averaged sample of the picture over a source rectangle.
void sample(const Picture& p, float x0, float y0, float x1, float y1, float out[4]) {
    out[0] = out[1] = out[2] = out[3] = 0.0f;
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
            out[3] += p.alpha.empty() ? 255.0f : p.alpha[size_t(y) * p.width + x];
            ++n;
        }
    }
    for (int i = 0; i < 4; ++i) {
        out[i] /= static_cast<float>(n);
    }
}

// Draws the source rectangle of the picture into a box of the sheet, keeping
// the given display aspect (width / height); alpha over a checkerboard.
void drawPicture(Sheet& sheet, const Picture& p, int boxX, int boxY, int boxW, int boxH,
                 float aspect, bool flipRows = false, int srcX = 0, int srcY = 0, int srcW = -1,
                 int srcH = -1) {
    if (srcW < 0) {
        srcW = p.width;
        srcH = p.height;
    }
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
            const float fy0 = flipRows ? srcH - sy1 : sy0, fy1 = flipRows ? srcH - sy0 : sy1;
            float c[4];
            sample(p, srcX + static_cast<float>(x) * srcW / w, srcY + fy0,
                   srcX + static_cast<float>(x + 1) * srcW / w, srcY + fy1, c);
            const float checker = (((x / 8) + (y / 8)) & 1) ? 200.0f : 120.0f;
            const float a = c[3] / 255.0f;
            sheet.set(ox + x, oy + y, static_cast<uint8_t>(c[0] * a + checker * (1 - a)),
                      static_cast<uint8_t>(c[1] * a + checker * (1 - a)),
                      static_cast<uint8_t>(c[2] * a + checker * (1 - a)));
        }
    }
}

// Fills triangles (x, y, z triples in world units) into a square box centred
// on (cx, cy), 4 x 4 samples a pixel; overlapping triangles count once.
void fillTriangles(Sheet& sheet, const std::vector<float>& triangles, float cx, float cy,
                   float scale, int boxX, int boxY, int boxSize) {
    constexpr int kSub = 4;
    const int size = boxSize * kSub;
    std::vector<uint8_t> hit(size_t(size) * size, 0);
    for (size_t t = 0; t + 8 < triangles.size(); t += 9) {
        float px[3], py[3];
        for (int k = 0; k < 3; ++k) {
            px[k] = (triangles[t + 3 * k] - cx) * scale * kSub + size * 0.5f;
            py[k] = size * 0.5f - (triangles[t + 3 * k + 1] - cy) * scale * kSub;
        }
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
                    w[k] = ((px[b] - px[a]) * (sy - py[a]) - (py[b] - py[a]) * (sx - px[a])) / area;
                }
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
            const float a = count / static_cast<float>(kSub * kSub);
            const size_t at = (size_t(boxY + y) * sheet.width + boxX + x) * 3;
            const float ink[3] = {236.0f, 226.0f, 200.0f};
            for (int k = 0; k < 3; ++k) {
                sheet.rgb[at + k] = static_cast<uint8_t>(sheet.rgb[at + k] * (1 - a) + ink[k] * a);
            }
        }
    }
}

// Lays a cut-out over a square box as the scenes draw a turned quad: the
// picture covers the box, turned by `degrees` anticlockwise about its centre.
void overlayTurned(Sheet& sheet, const Picture& p, float degrees, int boxX, int boxY, int boxSize) {
    const float angle = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    for (int y = 0; y < boxSize; ++y) {
        for (int x = 0; x < boxSize; ++x) {
            // Box point in quad units (y up), turned back into the picture.
            const float wx = (x + 0.5f) / boxSize * 2.0f - 1.0f;
            const float wy = 1.0f - (y + 0.5f) / boxSize * 2.0f;
            const float u = (c * wx + s * wy + 1.0f) * 0.5f;
            const float v = (-s * wx + c * wy + 1.0f) * 0.5f;
            if (u < 0.0f || v < 0.0f || u >= 1.0f || v >= 1.0f) {
                continue;
            }
            const int px = static_cast<int>(u * p.width);
            const int py = static_cast<int>((1.0f - v) * p.height);
            const size_t at = size_t(py) * p.width + px;
            const float a = p.alpha.empty() ? 1.0f : p.alpha[at] / 255.0f;
            uint8_t* d = &sheet.rgb[(size_t(boxY + y) * sheet.width + boxX + x) * 3];
            for (int k = 0; k < 3; ++k) {
                d[k] = static_cast<uint8_t>(p.rgb[at * 3 + k] * a + d[k] * (1.0f - a));
            }
        }
    }
}

void fillChecker(Sheet& sheet, int boxX, int boxY, int boxSize) {
    for (int y = 0; y < boxSize; ++y) {
        for (int x = 0; x < boxSize; ++x) {
            const uint8_t v = (((x / 8) + (y / 8)) & 1) ? 200 : 120;
            sheet.set(boxX + x, boxY + y, v, v, v);
        }
    }
}

struct Cell {
    int x, y;
};

Cell cellAt(int index, int top, int columns, int size, int labelHeight) {
    return {kGap + (index % columns) * (size + kGap),
            top + (index / columns) * (size + labelHeight + kGap)};
}

int runContact(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillastra-inspect contact DATADIR OUT.png\n");
        return 2;
    }
    const std::string dir = std::string(argv[0]) + "/textures/";
    std::vector<Picture> pictures;
    std::vector<std::string> names;
    for (const TextureEntry& t : textureEntries()) {
        Picture picture;
        if (!loadPicture(dir + t.colour, picture)) {
            std::fprintf(stderr, "quillastra-inspect: cannot decode %s%s\n", dir.c_str(), t.colour);
            return 1;
        }
        if (t.alpha != nullptr) {
            Picture alpha;
            if (!loadPicture(dir + t.alpha, alpha)) {
                std::fprintf(stderr, "quillastra-inspect: cannot decode %s%s\n", dir.c_str(),
                             t.alpha);
                return 1;
            }
            if (alpha.width != picture.width || alpha.height != picture.height) {
                std::fprintf(stderr, "quillastra-inspect: %s and %s differ in size\n", t.colour,
                             t.alpha);
                return 1;
            }
            picture.alpha.resize(size_t(alpha.width) * alpha.height);
            for (size_t i = 0; i < picture.alpha.size(); ++i) {
                picture.alpha[i] = alpha.rgb[3 * i + 1];  // the loaders take the green byte
            }
        }
        pictures.push_back(std::move(picture));
    }
    std::vector<ShapeFile> shapeFiles;
    for (const ShapeEntry& s : shapeEntries()) {
        ShapeFile contents;
        std::string reason;
        if (!readShapeFile(dir + s.file, contents, reason)) {
            std::fprintf(stderr, "quillastra-inspect: cannot read %s%s: %s\n", dir.c_str(), s.file,
                         reason.c_str());
            return 1;
        }
        shapeFiles.push_back(std::move(contents));
    }

    // Cells: every texture, then the cut-outs' colour pictures without alpha,
    // then the stretched pictures as drawn.
    const int textureCells = static_cast<int>(pictures.size()) + 5 + 2 + 2;
    const int textureRows = (textureCells + kColumns - 1) / kColumns;
    const int walkerTop = kGap + textureRows * (kCell + kTextureLabel + kGap);
    const int walkerRows = 2;
    const int walkerSize = 84;
    const int shapesTop = walkerTop + walkerRows * (walkerSize + kGap) + kLabel + kGap;
    int shapeCount = 0;
    for (const ShapeFile& f : shapeFiles) {
        shapeCount += static_cast<int>(f.shapes.size());
    }
    const int shapeRows = (shapeCount + kShapeColumns - 1) / kShapeColumns;
    Sheet sheet;
    sheet.width =
        std::max(kGap + kColumns * (kCell + kGap), kGap + kShapeColumns * (kShapeCell + kGap));
    sheet.height = shapesTop + shapeRows * (kShapeCell + kLabel + kGap) + kGap;
    sheet.rgb.assign(size_t(sheet.width) * sheet.height * 3, 34);

    int index = 0;
    const std::vector<TextureEntry>& entries = textureEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Picture& p = pictures[i];
        const Cell c = cellAt(index++, kGap, kColumns, kCell, kTextureLabel);
        drawPicture(sheet, p, c.x, c.y, kCell, kCell, static_cast<float>(p.width) / p.height);
        std::string text =
            (entries[i].slot >= 0 ? std::to_string(entries[i].slot) + " " : "logo ") +
            entries[i].colour;
        if (entries[i].alpha != nullptr) {
            text += " + " + std::string(entries[i].alpha);
        }
        label(sheet, c.x, c.y + kCell + 3,
              text + "\n" + std::to_string(p.width) + " x " + std::to_string(p.height));
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].alpha == nullptr) {
            continue;
        }
        Picture colourOnly = pictures[i];
        colourOnly.alpha.clear();
        const Cell c = cellAt(index++, kGap, kColumns, kCell, kTextureLabel);
        drawPicture(sheet, colourOnly, c.x, c.y, kCell, kCell,
                    1.0f * colourOnly.width / colourOnly.height);
        label(sheet, c.x, c.y + kCell + 3,
              std::to_string(entries[i].slot) + " " + entries[i].colour + " alone");
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string name = entries[i].colour;
        float aspect = 0.0f;
        if (name == "vornak.jpg") {
            aspect = 11.232f / 34.398f;  // the portrait card's quad
        } else if (name == "trnr.jpg") {
            aspect = 1.7f;  // the contours are drawn 1.7 times wider
        }
        if (aspect > 0.0f) {
            const Cell c = cellAt(index++, kGap, kColumns, kCell, kTextureLabel);
            drawPicture(sheet, pictures[i], c.x, c.y, kCell, kCell, aspect);
            label(sheet, c.x, c.y + kCell + 3, name + " as drawn");
        }
    }
    // The scissors as the first half draws them: blade 100 turned by 90 - a,
    // blade 101 by 90 + a, shut (a = 0) and open (a = 18).
    const Picture* blades[2] = {nullptr, nullptr};
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].slot == 100 || entries[i].slot == 101) {
            blades[entries[i].slot - 100] = &pictures[i];
        }
    }
    if (blades[0] != nullptr && blades[1] != nullptr) {
        for (float opening : {0.0f, 18.0f}) {
            const Cell c = cellAt(index++, kGap, kColumns, kCell, kTextureLabel);
            fillChecker(sheet, c.x, c.y, kCell);
            overlayTurned(sheet, *blades[0], 90.0f - opening, c.x, c.y, kCell);
            overlayTurned(sheet, *blades[1], 90.0f + opening, c.x, c.y, kCell);
            label(sheet, c.x, c.y + kCell + 3,
                  std::string("scissors as drawn\nopening ") + (opening > 0.0f ? "18" : "0"));
        }
    }
    // Walker frames 0..27 as the scenes draw them: upside down, 1.3 times taller.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (std::string(entries[i].colour) != "walker.jpg") {
            continue;
        }
        const Picture& p = pictures[i];
        const int cw = p.width / 16, ch = p.height / 2;
        label(sheet, kGap, walkerTop,
              "50 walker.jpg frames 0..27 as drawn (flipped, stretched 1.3 tall)");
        for (int k = 0; k < 28; ++k) {
            const int x = kGap + (k % 14) * (walkerSize * 64 / 84 + kGap);
            const int y = walkerTop + kLabel + (k / 14) * (walkerSize + kGap);
            drawPicture(sheet, p, x, y, walkerSize * 64 / 84, walkerSize, 1.0f / 1.3f, true,
                        (k % 16) * cw, k < 16 ? ch : 0, cw, ch);
        }
    }
    // Shapes, each filled as the show's tessellator fills it, fitted to its
    // cell; the label gives the display list, the file and the span in units.
    int s = 0;
    const std::vector<ShapeEntry>& shapeList = shapeEntries();
    std::vector<float> triangles;
    for (size_t f = 0; f < shapeFiles.size(); ++f) {
        for (size_t k = 0; k < shapeFiles[f].shapes.size(); ++k) {
            const Cell c = cellAt(s++, shapesTop, kShapeColumns, kShapeCell, kLabel);
            const OutlineShape& shape = shapeFiles[f].shapes[k];
            float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
            for (const ShapePolygon& polygon : shape.polygons) {
                for (size_t i = 0; i + 1 < polygon.coordinates.size(); i += 2) {
                    x0 = std::min(x0, static_cast<float>(polygon.coordinates[i] * kOutlineUnit));
                    x1 = std::max(x1, static_cast<float>(polygon.coordinates[i] * kOutlineUnit));
                    y0 =
                        std::min(y0, static_cast<float>(polygon.coordinates[i + 1] * kOutlineUnit));
                    y1 =
                        std::max(y1, static_cast<float>(polygon.coordinates[i + 1] * kOutlineUnit));
                }
            }
            const float span = std::max(std::max(x1 - x0, y1 - y0), 1e-4f);
            for (int y = 0; y < kShapeCell; ++y) {
                for (int x = 0; x < kShapeCell; ++x) {
                    sheet.set(c.x + x, c.y + y, 52, 56, 66);
                }
            }
            triangles.clear();
            for (const ShapePolygon& polygon : shape.polygons) {
                tessellatePolygon(polygon, 1.0, triangles);
            }
            fillTriangles(sheet, triangles, (x0 + x1) * 0.5f, (y0 + y1) * 0.5f,
                          (kShapeCell - 8) / span, c.x, c.y, kShapeCell);
            char text[64];
            std::snprintf(text, sizeof text, "%d %s#%zu %.2f",
                          shapeList[f].listBase + static_cast<int>(k), shapeList[f].file, k, span);
            label(sheet, c.x, c.y + kShapeCell + 3, text);
        }
    }
    return writeOutcome(writePng(argv[1], sheet.rgb.data(), sheet.width, sheet.height, 3, false),
                        "quillastra-inspect", argv[1]);
}

const InspectRegistration registration{
    {"contact", "DATADIR OUT.png", "contact sheet of every texture and outline shape", runContact}};

}  // namespace
