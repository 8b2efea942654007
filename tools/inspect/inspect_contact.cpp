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

#include "assets/png_writer.h"
#include "commands.h"
#include "contact_sources.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace {

constexpr int kColumns = 8;
constexpr int kCell = 160;
constexpr int kLabel = 14;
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

// Fills a polygon (x, y pairs in outline units) into a box, 4 x 4 samples a pixel.
void fillPolygon(Sheet& sheet, const std::vector<int16_t>& c, float cx, float cy, float scale,
                 int boxX, int boxY, int boxSize) {
    const size_t n = c.size() / 2;
    std::vector<float> crossings;
    for (int y = 0; y < boxSize; ++y) {
        std::vector<int> cover(boxSize, 0);
        for (int sy = 0; sy < 4; ++sy) {
            const float wy = cy - ((y + (sy + 0.5f) / 4.0f) - boxSize * 0.5f) / scale;
            crossings.clear();
            for (size_t i = 0; i < n; ++i) {
                const float ay = c[2 * i + 1], by = c[2 * ((i + 1) % n) + 1];
                const float ax = c[2 * i], bx = c[2 * ((i + 1) % n)];
                if ((ay <= wy) != (by <= wy)) {
                    crossings.push_back(ax + (wy - ay) / (by - ay) * (bx - ax));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
                for (int sx = 0; sx < boxSize * 4; ++sx) {
                    const float wx = cx + ((sx + 0.5f) / 4.0f - boxSize * 0.5f) / scale;
                    if (wx >= crossings[k] && wx < crossings[k + 1]) {
                        ++cover[sx / 4];
                    }
                }
            }
        }
        for (int x = 0; x < boxSize; ++x) {
            if (cover[x] > 0) {
                const float a = std::min(cover[x], 16) / 16.0f;
                const size_t at = (size_t(boxY + y) * sheet.width + boxX + x) * 3;
                for (int k = 0; k < 3; ++k) {
                    const float ink = k == 0 ? 236.0f : (k == 1 ? 226.0f : 200.0f);
                    sheet.rgb[at + k] = static_cast<uint8_t>(sheet.rgb[at + k] * (1 - a) + ink * a);
                }
            }
        }
    }
}

struct Cell {
    int x, y;
};

Cell cellAt(int index, int top, int columns, int size) {
    return {kGap + (index % columns) * (size + kGap),
            top + (index / columns) * (size + kLabel + kGap)};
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
    std::vector<ShapeFileContents> shapeFiles;
    for (const ShapeEntry& s : shapeEntries()) {
        ShapeFileContents contents;
        if (!loadShapes(dir + s.file, contents)) {
            std::fprintf(stderr, "quillastra-inspect: cannot read %s%s\n", dir.c_str(), s.file);
            return 1;
        }
        shapeFiles.push_back(std::move(contents));
    }

    // Cells: every texture, then the cut-outs' colour pictures without alpha,
    // then the stretched pictures as drawn.
    const int textureCells = static_cast<int>(pictures.size()) + 5 + 2;
    const int textureRows = (textureCells + kColumns - 1) / kColumns;
    const int walkerTop = kGap + textureRows * (kCell + kLabel + kGap);
    const int walkerRows = 2;
    const int walkerSize = 84;
    const int shapesTop = walkerTop + walkerRows * (walkerSize + kGap) + kLabel + kGap;
    int shapeCount = 0;
    for (const ShapeFileContents& f : shapeFiles) {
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
        const Cell c = cellAt(index++, kGap, kColumns, kCell);
        drawPicture(sheet, p, c.x, c.y, kCell, kCell, static_cast<float>(p.width) / p.height);
        std::string text =
            (entries[i].slot >= 0 ? std::to_string(entries[i].slot) + " " : "logo ") +
            entries[i].colour;
        if (entries[i].alpha != nullptr) {
            text += "+" + std::string(entries[i].alpha);
        }
        label(sheet, c.x, c.y + kCell + 3,
              text + " " + std::to_string(p.width) + "x" + std::to_string(p.height));
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].alpha == nullptr) {
            continue;
        }
        Picture colourOnly = pictures[i];
        colourOnly.alpha.clear();
        const Cell c = cellAt(index++, kGap, kColumns, kCell);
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
            const Cell c = cellAt(index++, kGap, kColumns, kCell);
            drawPicture(sheet, pictures[i], c.x, c.y, kCell, kCell, aspect);
            label(sheet, c.x, c.y + kCell + 3, name + " as drawn");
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
    // Shapes, each filled, fitted to its cell; the label gives list and span.
    int s = 0;
    const std::vector<ShapeEntry>& shapeList = shapeEntries();
    for (size_t f = 0; f < shapeFiles.size(); ++f) {
        for (size_t k = 0; k < shapeFiles[f].shapes.size(); ++k) {
            const Cell c = cellAt(s++, shapesTop, kShapeColumns, kShapeCell);
            const std::vector<std::vector<int16_t>>& polygons = shapeFiles[f].shapes[k];
            float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
            for (const auto& poly : polygons) {
                for (size_t i = 0; i + 1 < poly.size(); i += 2) {
                    x0 = std::min<float>(x0, poly[i]);
                    x1 = std::max<float>(x1, poly[i]);
                    y0 = std::min<float>(y0, poly[i + 1]);
                    y1 = std::max<float>(y1, poly[i + 1]);
                }
            }
            const float span = std::max(std::max(x1 - x0, y1 - y0), 1.0f);
            const float scale = (kShapeCell - 8) / span;
            for (int y = 0; y < kShapeCell; ++y) {
                for (int x = 0; x < kShapeCell; ++x) {
                    sheet.set(c.x + x, c.y + y, 52, 56, 66);
                }
            }
            for (const auto& poly : polygons) {
                fillPolygon(sheet, poly, (x0 + x1) * 0.5f, (y0 + y1) * 0.5f, scale, c.x, c.y,
                            kShapeCell);
            }
            char text[64];
            std::snprintf(text, sizeof text, "%d %s#%zu %.2f",
                          shapeList[f].listBase + static_cast<int>(k), shapeList[f].file, k,
                          span / 30000.0f);
            label(sheet, c.x, c.y + kShapeCell + 3, text);
        }
    }
    if (!writePng(argv[1], sheet.rgb.data(), sheet.width, sheet.height, 3, false)) {
        std::fprintf(stderr, "quillastra-inspect: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

const InspectRegistration registration{
    {"contact", "DATADIR OUT.png", "contact sheet of every texture and outline shape", runContact}};

}  // namespace
