// quillastra-inspect contact DATADIR OUT.png: one sheet of every texture the
// show loads (cut-outs also over a checkerboard through their alpha) and of
// every outline shape, each labelled with its slot or list and file name.
// Pictures that the show stretches are also shown as drawn.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/png_writer.h"
#include "canvas.h"
#include "commands.h"
#include "contact_cells.h"
#include "contact_sources.h"

namespace {

constexpr int kColumns = 8;
constexpr int kCell = 160;
constexpr int kLabel = 14;         // one line of label
constexpr int kTextureLabel = 26;  // two lines
constexpr int kGap = 8;
constexpr int kShapeColumns = 12;
constexpr int kShapeCell = 104;
constexpr int kWalkerRows = 2;
constexpr int kWalkerSize = 84;
constexpr int kWalkerFrames = 28;
constexpr float kScissorOpenings[] = {0.0f, 18.0f};  // degrees each blade turns from shut
constexpr Colour kBackground{34, 34, 34};

struct Cell {
    int x, y;
};

Cell cellAt(int index, int top, int columns, int size, int labelHeight) {
    return {kGap + (index % columns) * (size + kGap),
            top + (index / columns) * (size + labelHeight + kGap)};
}

// The texture cells, filled in reading order by one stage after another.
struct TextureCells {
    int next = 0;
};

Cell nextCell(TextureCells& cells) {
    return cellAt(cells.next++, kGap, kColumns, kCell, kTextureLabel);
}

// The display aspect (width / height) of a picture the show draws
// stretched, or 0.
float drawnAspect(const ContactPicture& p) {
    if (p.entry == nullptr) {
        return 1.7f;  // the logo's contours are drawn 1.7 times wider
    }
    if (p.entry->slot == TextureSlot::archedCard) {
        return 11.232f / 34.398f;  // the portrait card's quad
    }
    return 0.0f;
}

std::string slotLabel(const ContactPicture& p) {
    return p.entry != nullptr ? std::to_string(slotNumber(p.entry->slot)) : "logo";
}

bool hasScissors(const ContactSources& sources) {
    return pictureOf(sources, TextureSlot::scissorBladeLeft) != nullptr &&
           pictureOf(sources, TextureSlot::scissorBladeRight) != nullptr;
}

// Where the parts of the sheet go: the texture cells, the walker frames
// below them, then the shapes.
struct ContactLayout {
    int width = 0;
    int height = 0;
    int walkerTop = 0;
    int shapesTop = 0;
};

ContactLayout layOut(const ContactSources& sources) {
    // Every texture, then the cut-outs' colour pictures without alpha, the
    // stretched pictures as drawn and the scissors.
    int textureCells = 0;
    for (const ContactPicture& p : sources.pictures) {
        textureCells += 1 + !p.alphaName.empty() + (drawnAspect(p) > 0.0f);
    }
    if (hasScissors(sources)) {
        textureCells += static_cast<int>(std::size(kScissorOpenings));
    }
    int shapeCount = 0;
    for (const ContactShapeFile& f : sources.shapeFiles) {
        shapeCount += static_cast<int>(f.contents.shapes.size());
    }
    const int textureRows = (textureCells + kColumns - 1) / kColumns;
    const int shapeRows = (shapeCount + kShapeColumns - 1) / kShapeColumns;
    ContactLayout layout;
    layout.walkerTop = kGap + textureRows * (kCell + kTextureLabel + kGap);
    layout.shapesTop = layout.walkerTop + kWalkerRows * (kWalkerSize + kGap) + kLabel + kGap;
    layout.width =
        std::max(kGap + kColumns * (kCell + kGap), kGap + kShapeColumns * (kShapeCell + kGap));
    layout.height = layout.shapesTop + shapeRows * (kShapeCell + kLabel + kGap) + kGap;
    return layout;
}

void drawTextures(Canvas& sheet, const ContactSources& sources, TextureCells& cells) {
    for (const ContactPicture& t : sources.pictures) {
        const Picture& p = t.picture;
        const Cell c = nextCell(cells);
        drawPicture(sheet, p, c.x, c.y, kCell, kCell, static_cast<float>(p.width) / p.height);
        std::string text = slotLabel(t) + " " + t.colourName;
        if (!t.alphaName.empty()) {
            text += " + " + t.alphaName;
        }
        label(sheet, c.x, c.y + kCell + 3,
              text + "\n" + std::to_string(p.width) + " x " + std::to_string(p.height));
    }
}

void drawCutOutColours(Canvas& sheet, const ContactSources& sources, TextureCells& cells) {
    for (const ContactPicture& t : sources.pictures) {
        if (t.alphaName.empty()) {
            continue;
        }
        Picture colourOnly = t.picture;
        colourOnly.alpha.clear();
        const Cell c = nextCell(cells);
        drawPicture(sheet, colourOnly, c.x, c.y, kCell, kCell,
                    1.0f * colourOnly.width / colourOnly.height);
        label(sheet, c.x, c.y + kCell + 3, slotLabel(t) + " " + t.colourName + " alone");
    }
}

void drawStretched(Canvas& sheet, const ContactSources& sources, TextureCells& cells) {
    for (const ContactPicture& t : sources.pictures) {
        const float aspect = drawnAspect(t);
        if (aspect > 0.0f) {
            const Cell c = nextCell(cells);
            drawPicture(sheet, t.picture, c.x, c.y, kCell, kCell, aspect);
            label(sheet, c.x, c.y + kCell + 3, t.colourName + " as drawn");
        }
    }
}

// The scissors as the first half draws them: the left blade turned by
// 90 - a, the right by 90 + a, shut and open.
void drawScissors(Canvas& sheet, const ContactSources& sources, TextureCells& cells) {
    if (!hasScissors(sources)) {
        return;
    }
    const Picture& left = pictureOf(sources, TextureSlot::scissorBladeLeft)->picture;
    const Picture& right = pictureOf(sources, TextureSlot::scissorBladeRight)->picture;
    for (float opening : kScissorOpenings) {
        const Cell c = nextCell(cells);
        fillChecker(sheet, c.x, c.y, kCell);
        overlayTurned(sheet, left, 90.0f - opening, c.x, c.y, kCell);
        overlayTurned(sheet, right, 90.0f + opening, c.x, c.y, kCell);
        char text[48];
        std::snprintf(text, sizeof text, "scissors as drawn\nopening %g", opening);
        label(sheet, c.x, c.y + kCell + 3, text);
    }
}

// The walker's frames as the scenes draw them: upside down, 1.3 times taller.
void drawWalkerFrames(Canvas& sheet, const ContactSources& sources, int top) {
    const ContactPicture* walker = pictureOf(sources, TextureSlot::walker);
    if (walker == nullptr) {
        return;
    }
    const Picture& p = walker->picture;
    const int cw = p.width / 16, ch = p.height / 2;
    label(sheet, kGap, top,
          slotLabel(*walker) + " " + walker->colourName + " frames 0.." +
              std::to_string(kWalkerFrames - 1) + " as drawn (flipped, stretched 1.3 tall)");
    const int frameWidth = kWalkerSize * 64 / 84;
    for (int k = 0; k < kWalkerFrames; ++k) {
        const int x = kGap + (k % 14) * (frameWidth + kGap);
        const int y = top + kLabel + (k / 14) * (kWalkerSize + kGap);
        drawPicture(sheet, p, x, y, frameWidth, kWalkerSize, 1.0f / 1.3f, true, (k % 16) * cw,
                    k < 16 ? ch : 0, cw, ch);
    }
}

// One shape filled as the show's tessellator fills it, fitted to its cell;
// the label gives the display list, the file and the span in units.
void drawShapeCell(Canvas& sheet, Cell c, const OutlineShape& shape, const std::string& caption,
                   std::vector<float>& triangles) {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const ShapePolygon& polygon : shape.polygons) {
        for (size_t i = 0; i + 1 < polygon.coordinates.size(); i += 2) {
            x0 = std::min(x0, static_cast<float>(polygon.coordinates[i] * kOutlineUnit));
            x1 = std::max(x1, static_cast<float>(polygon.coordinates[i] * kOutlineUnit));
            y0 = std::min(y0, static_cast<float>(polygon.coordinates[i + 1] * kOutlineUnit));
            y1 = std::max(y1, static_cast<float>(polygon.coordinates[i + 1] * kOutlineUnit));
        }
    }
    const float span = std::max(std::max(x1 - x0, y1 - y0), 1e-4f);
    fillRect(sheet, c.x, c.y, c.x + kShapeCell, c.y + kShapeCell, {52, 56, 66});
    triangles.clear();
    for (const ShapePolygon& polygon : shape.polygons) {
        tessellatePolygon(polygon, 1.0, triangles);
    }
    fillTriangles(sheet, triangles, (x0 + x1) * 0.5f, (y0 + y1) * 0.5f, (kShapeCell - 8) / span,
                  c.x, c.y, kShapeCell);
    char text[64];
    std::snprintf(text, sizeof text, "%s %.2f", caption.c_str(), span);
    label(sheet, c.x, c.y + kShapeCell + 3, text);
}

void drawShapes(Canvas& sheet, const ContactSources& sources, int top) {
    int index = 0;
    std::vector<float> triangles;
    for (const ContactShapeFile& file : sources.shapeFiles) {
        for (size_t k = 0; k < file.contents.shapes.size(); ++k) {
            const Cell c = cellAt(index++, top, kShapeColumns, kShapeCell, kLabel);
            const std::string caption =
                std::to_string(file.listBase + k) + " " + file.name + "#" + std::to_string(k);
            drawShapeCell(sheet, c, file.contents.shapes[k], caption, triangles);
        }
    }
}

int runContact(int, char** argv) {
    ContactSources sources;
    if (!loadContactSources(argv[0], sources)) {
        return 1;
    }
    const ContactLayout layout = layOut(sources);
    Canvas sheet;
    openCanvas(sheet, layout.width, layout.height, kBackground);
    TextureCells cells;
    drawTextures(sheet, sources, cells);
    drawCutOutColours(sheet, sources, cells);
    drawStretched(sheet, sources, cells);
    drawScissors(sheet, sources, cells);
    drawWalkerFrames(sheet, sources, layout.walkerTop);
    drawShapes(sheet, sources, layout.shapesTop);
    return writeOutcome(writePng(argv[1], sheet.pixels.data(), sheet.width, sheet.height, 3, false),
                        "quillastra-inspect", argv[1]);
}

const InspectRegistration registration{
    {"contact", "DATADIR OUT.png", "contact sheet of every texture and outline shape", runContact}};

}  // namespace
