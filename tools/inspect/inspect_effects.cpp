// quillastra-inspect effects OUT.png: every effect figure in its own cell, at a
// few phases side by side, drawn through the headless context on paper.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "base/path.h"
#include "base/png_writer.h"
#include "base/random.h"
#include "commands.h"
#include "effects/blinking_eye.h"
#include "effects/crawler.h"
#include "effects/dial_wheel.h"
#include "effects/leaf_trail.h"
#include "effects/rimmed_wheel.h"
#include "effects/scroll_ornament.h"
#include "effects/stroke_ribbon.h"
#include "effects/tendril.h"
#include "effects/tile_tower.h"
#include "effects/track_gadget.h"
#include "effects/wheel_arm.h"
#include "platform/headless_gl.h"

namespace {

// Each cell is a square viewport this many pixels wide, so the image is kPhases cells across and
// one cell tall per gallery row; with the 18 rows built below that is 960 x 4320.
constexpr int kCell = 240;
// Every row's draw is called with column 0 to 3, and the per-row arrays (sizes, phases, growth,
// heights) hold exactly four entries indexed by column, so changing this needs each of those
// arrays changed too.
constexpr int kPhases = 4;

// What one row of the gallery shows: its caption, the part of the plane each
// cell looks at, and the drawing for phase column `column`.
struct GalleryRow {
    const char* caption;
    // The cell shows the square from centre - halfSize to centre + halfSize on both axes, so a
    // cell's aspect is always 1:1; the first crawler row, for example, sees x from 2.1 to 7.7 and
    // y from -2.0 to 3.6.
    double centreX, centreY, halfSize;
    // Runs after drawCell has set the viewport, projection, an identity modelview and resetState,
    // so a row may translate or scale freely without affecting the next cell.
    std::function<void(int column)> draw;
};

// Control points one unit apart along a gentle wave.
Path wavePath(int count, double amplitude, double wavelength) {
    // Point i sits at x = i, y = amplitude * sin(2 pi i / wavelength); for wavePath(30, 0.8, 14)
    // point 7 is back on y = 0 and the crest of 0.8 falls between points 3 and 4.
    Path path;
    for (int i = 0; i < count; ++i) {
        const double y = amplitude * std::sin(2.0 * M_PI * i / wavelength);
        appendPoint(path, makeVec(static_cast<float>(i), static_cast<float>(y), 0.0f), 0.45f);
    }
    return path;
}

// Fills a size x size RGB buffer row by row from the callback, then uploads it into a new texture
// that is left bound; it makes GL calls, so it needs the current context. Repeat wrapping tiles
// coordinates outside 0..1.
GLuint makeTexture(int size, const std::function<uint8_t(int x, int y, int channel)>& texel) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 3);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            for (int c = 0; c < 3; ++c) {
                pixels[(static_cast<size_t>(y) * size + x) * 3 + c] = texel(x, y, c);
            }
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Rows are 3 * size bytes (192 for 64, 384 for 128), multiples of 4, so they match the default
    // unpack alignment without padding.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, size, size, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

// A soft round spot, bright in the middle: darkens softly where it is printed.
GLuint makeBlobTexture() {
    return makeTexture(64, [](int x, int y, int) {
        // r is 0 at the centre, 1 at the middle of each edge and above 1 in the corners, where the
        // clamp makes the texel 0.
        const double r = std::hypot(x - 31.5, y - 31.5) / 32.0;
        const double v = std::clamp(1.0 - r, 0.0, 1.0);
        // Squaring gives a soft falloff and 0.8 caps the centre at 204; at r = 0.5 the texel is
        // 255 * 0.25 * 0.8 = 51. The channel is ignored, so the spot is grey.
        return static_cast<uint8_t>(255.0 * v * v * 0.8);
    });
}

// Light diagonal weave with darker threads, for strokes and wheels.
GLuint makePatternTexture() {
    return makeTexture(64, [](int x, int y, int c) {
        const double weave = 0.5 + 0.25 * std::sin(x * 0.39 + y * 0.2) + 0.25 * std::sin(y * 0.7);
        // Three diagonals in every sixteen, where (x + 2y) mod 16 is 0, 1 or 2, are darkened to
        // 0.45 of the weave.
        const double thread = ((x + 2 * y) % 16 < 3) ? 0.45 : 1.0;
        const double tint[3] = {1.0, 0.93, 0.8};
        // The weave stays within 0..1 and the other factors are at most 1; the clamp keeps the
        // byte conversion in range regardless.
        return static_cast<uint8_t>(std::clamp(255.0 * weave * thread * tint[c], 0.0, 255.0));
    });
}

// Eight horizontal strips of tile designs, 0.1275 of the height each: a plain
// shaft (row 0), bands, bricks for the base (row 7) and a striped collar (row 6).
GLuint makeAtlasTexture() {
    return makeTexture(128, [](int x, int y, int c) {
        // Each strip is 128 * 0.1275 = 16.32 texels tall, so y = 127 gives 7.78 and row 7; ty is
        // the texel row inside its strip, for example y = 120 gives row 7 starting at 114 and ty =
        // 6.
        const int row = static_cast<int>(y / (128 * 0.1275));
        const int ty = y - static_cast<int>(row * 128 * 0.1275);
        double v = 0.85;
        switch (row) {
            case 7:  // bricks
                // Mortar runs along every eighth texel row of the strip and at vertical joints
                // every 16 texels, shifted 8 texels per course so the bricks stagger.
                v = (ty % 8 == 0 || (x + (ty / 8) * 8) % 16 == 0) ? 0.25 : 0.6;
                break;
            case 6:  // collar
                v = (x / 6) % 2 == 0 ? 0.3 : 0.9;
                break;
            case 0:  // shaft: plain with a faint grain
                v = 0.8 + 0.1 * std::sin(x * 0.3);
                break;
            default:
                // Rows 1 to 5 are flat bands from 0.5 to 0.9.
                v = 0.4 + 0.1 * row;
        }
        const double tint[3] = {1.0, 0.9, 0.75};
        return static_cast<uint8_t>(255.0 * v * tint[c]);
    });
}

// Called before every cell so blending, texturing, depth, culling, colour and line width left by
// the previous cell do not carry over; rows that want texturing enable it themselves.
void resetState() {
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glLineWidth(1.0f);
}

// Made once the context exists; the rows read them when they draw.
struct GalleryTextures {
    // Zero until runEffects creates the textures once the context is open.
    GLuint blob = 0;
    GLuint pattern = 0;
    GLuint atlas = 0;
};

// The lambdas capture by reference, and `textures` refers to runEffects's object, so they read the
// texture names that runEffects assigns after this returns. The paths, generator and scratch are
// function statics, built on the first call and shared by every row.
std::vector<GalleryRow> galleryRows(const GalleryTextures& textures) {
    static const Path crawlerPath = wavePath(30, 0.8, 14.0);
    static const Path longWave = wavePath(60, 2.5, 20.0);
    static const Path gentle = wavePath(30, 1.2, 18.0);
    // One generator for all rows: most rows reseed it with showSeed at each cell, so their four
    // columns start from the same sequence; the blinking eye row does not reseed and continues
    // from whatever the previous cell left.
    static RandomGenerator random;
    static TrackGadgetScratch gadgetScratch;
    // Shared by the four wheel arm rows, which pass it to the drawing calls each time.
    static Path armLine;
    std::vector<GalleryRow> rows;

    rows.push_back(
        {.caption = "crawler: position 3, 3.3, 3.6, 3.9 (stretch 1.1, size 1, head shown)",
         .centreX = 4.9,
         .centreY = 0.8,
         .halfSize = 2.8,
         .draw = [&](int column) {
             glBindTexture(GL_TEXTURE_2D, textures.blob);
             // Position 3.0 + 0.3 * column gives the 3, 3.3, 3.6, 3.9 of the caption.
             drawCrawler(crawlerPath, 3.0 + 0.3 * column, 1.0, 1.1, 1.0, true);
         }});
    rows.push_back({.caption = "crawler: size 0.3, 0.5, 0.8, 1 (stretch 1.7)",
                    .centreX = 5.9,
                    .centreY = 0.8,
                    .halfSize = 3.2,
                    .draw = [&](int column) {
                        const double sizes[] = {0.3, 0.5, 0.8, 1.0};
                        glBindTexture(GL_TEXTURE_2D, textures.blob);
                        drawCrawler(crawlerPath, 4.0, 1.0, 1.7, sizes[column], true);
                    }});
    rows.push_back({.caption = "dial wheel: turn 0, 0.08, 0.16, 0.24 (textured; last cell black)",
                    .centreX = -3.0,
                    .centreY = 0.0,
                    .halfSize = 15.0,
                    .draw = [&](int column) {
                        glEnable(GL_TEXTURE_2D);
                        glBindTexture(GL_TEXTURE_2D, textures.pattern);
                        showSeed(random, 52345389);
                        // Only column 3 passes true, the black last cell of the caption.
                        drawDialWheel(random, 0.08 * column, column == 3);
                    }});
    rows.push_back({.caption = "tendril: start 10, 14, 18, 22",
                    .centreX = 28.0,
                    .centreY = 0.0,
                    .halfSize = 20.0,
                    .draw = [&](int column) { drawTendril(longWave, 4.0 * column + 10.0); }});
    rows.push_back(
        {.caption = "stroke ribbons: to 8, 14, 20, 26, barbs on the shadow from count - 8",
         .centreX = 14.0,
         .centreY = 1.0,
         .halfSize = 11.0,
         .draw = [&](int column) {
             const double to = 8.0 + 6.0 * column;
             showSeed(random, 423444);
             // Four ribbons at laterals -2 to 1, each drawn first as an untextured black shadow
             // shifted by (-0.2, 0.2) inside a push/pop so the shift does not reach the coloured
             // ribbon drawn after it.
             for (int lateral = -2; lateral <= 1; ++lateral) {
                 glPushMatrix();
                 glColor3f(0.0f, 0.0f, 0.0f);
                 glDisable(GL_TEXTURE_2D);
                 glTranslated(-0.2, 0.2, 0.0);
                 // Only the shadow of the lateral -2 ribbon gets barbs, starting at count - 8, -4,
                 // +0 and +4 across the columns; -1 is passed everywhere else.
                 const double barbs = lateral == -2 ? gentle.count - 8.0 + 4.0 * column : -1.0;
                 strokeRibbon(gentle, 0.0, to, makeVec(0, 0, 0), 0.1, lateral, 0.45, barbs);
                 glPopMatrix();
                 glEnable(GL_TEXTURE_2D);
                 glBindTexture(GL_TEXTURE_2D, textures.pattern);
                 // The shade comes from the generator reseeded at the top of the cell, so the four
                 // ribbons differ from each other but get the same shades in every column.
                 const float g = static_cast<float>(0.5 * frand(random) + 0.4);
                 glColor3f(g, g, 1.0f);
                 // The offset grows with the column, so column 0 draws every ribbon at the origin.
                 strokeRibbon(gentle, 0.0, to, makeVec(0.1f * lateral * column, 0.2f * column, 0),
                              0.3, lateral, 0.45, -1.0);
             }
         }});
    rows.push_back({.caption = "dotted stroke: phase 0, 0.25, 0.5, 0.75 (side offset 0.5)",
                    .centreX = 6.0,
                    .centreY = 1.0,
                    .halfSize = 4.5,
                    .draw = [&](int column) {
                        glColor3f(0.1f, 0.1f, 0.1f);
                        strokeRibbon(gentle, 0.0, 20.0, makeVec(0, 0, 0), 0.1, 0.0, 0.2, -1.0);
                        glColor3f(0.7f, 0.1f, 0.05f);
                        // Phase 0.25 * column gives 0, 0.25, 0.5, 0.75, each drawn over the same
                        // dark base ribbon.
                        dottedStroke(gentle, 0.0, 20.0, 0.25 * column, 0.5);
                    }});
    rows.push_back({.caption = "leaf trail: x 2, 2.6, 3.2, 3.8",
                    .centreX = 9.0,
                    .centreY = 1.0,
                    .halfSize = 7.5,
                    .draw = [&](int column) {
                        glBindTexture(GL_TEXTURE_2D, textures.blob);
                        // x 2.0 + 0.6 * column gives 2, 2.6, 3.2, 3.8.
                        leafTrail(gentle, 2.0 + 0.6 * column);
                    }});
    rows.push_back({.caption = "sprout trail: alpha 0.4, 0.7, 1 (curl 0); alpha 1, curl -0.7",
                    .centreX = 5.0,
                    .centreY = 1.0,
                    .halfSize = 2.0,
                    .draw = [&](int column) {
                        const double alphas[] = {0.4, 0.7, 1.0, 1.0};
                        // Column 3 repeats alpha 1 and is the only one with a curl, -0.7.
                        sproutTrail(crawlerPath, 4.0, 1.5, alphas[column],
                                    column == 3 ? -0.7 : 0.0);
                    }});
    rows.push_back({.caption = "scroll ornament: g 60, 85, 110, 150",
                    .centreX = 0.0,
                    .centreY = 0.0,
                    .halfSize = 40.0,
                    .draw = [&](int column) {
                        const double growth[] = {60.0, 85.0, 110.0, 150.0};
                        glEnable(GL_TEXTURE_2D);
                        glBindTexture(GL_TEXTURE_2D, textures.pattern);
                        glColor3f(0.5f, 0.4f, 0.15f);
                        showSeed(random, 4234234);
                        // The scale multiplies the identity modelview that drawCell loaded, so it
                        // does not build up from cell to cell.
                        glScaled(0.8, 0.8, 1.0);
                        scrollOrnament(random, growth[column]);
                    }});
    rows.push_back({.caption = "blinking eye: phase 0, 1, 2.7, 2",
                    .centreX = 0.0,
                    .centreY = 0.0,
                    .halfSize = 11.0,
                    .draw = [&](int column) {
                        // The order 0, 1, 2.7, 2 is intended and matches the caption.
                        const double phases[] = {0.0, 1.0, 2.7, 2.0};
                        blinkingEye(random, phases[column]);
                    }});
    rows.push_back(
        {.caption = "track gadget, length 1: phase 0, 0.8, 1.6, -pi/2 (plain half turns)",
         .centreX = 0.0,
         .centreY = 2.5,
         .halfSize = 12.5,
         .draw = [&](int column) {
             // Column 3 uses phase -pi/2 in place of a fourth step.
             const double phases[] = {0.0, 0.8, 1.6, -M_PI / 2.0};
             glEnable(GL_TEXTURE_2D);
             glBindTexture(GL_TEXTURE_2D, textures.pattern);
             showSeed(random, 52345389);
             drawTrackGadget(random, phases[column], 1.0, gadgetScratch);
         }});
    rows.push_back({.caption = "track gadget, length 2: phase 0, 0.8, 1.6, 2.4",
                    .centreX = -7.5,
                    .centreY = 2.5,
                    .halfSize = 19.0,
                    .draw = [&](int column) {
                        glEnable(GL_TEXTURE_2D);
                        glBindTexture(GL_TEXTURE_2D, textures.pattern);
                        showSeed(random, 52345389);
                        drawTrackGadget(random, 0.8 * column, 2.0, gadgetScratch);
                    }});
    rows.push_back({.caption = "tile towers with shadows: k 3, 8; with a glint at t = 5: k 8, 20",
                    .centreX = 0.0,
                    .centreY = 2.6,
                    .halfSize = 3.0,
                    .draw = [&](int column) {
                        // Columns 1 and 2 both use height 8, so the only change between them is
                        // the glint.
                        const int heights[] = {3, 8, 8, 20};
                        const int k = heights[column];
                        showSeed(random, 23453453);
                        glEnable(GL_TEXTURE_2D);
                        glBindTexture(GL_TEXTURE_2D, textures.atlas);
                        // The black tower is the shadow; the grey one is drawn over it shifted by
                        // (0.13, 0.13), its level taken from the reseeded generator.
                        glColor3f(0.0f, 0.0f, 0.0f);
                        drawTower(k);
                        glTranslated(0.13, 0.13, 0.0);
                        const float g = static_cast<float>(0.4 * frand(random) + 0.6);
                        glColor3f(g, g, g);
                        drawTower(k);
                        // Only columns 2 and 3 add the glint at t = 5.
                        if (column >= 2) {
                            glBindTexture(GL_TEXTURE_2D, textures.pattern);
                            drawTowerGlint(random, k, 5.0);
                        }
                    }});
    rows.push_back({.caption = "rimmed wheel: turn 0, 0.08, 0.16 (textured); black",
                    .centreX = 0.0,
                    .centreY = 0.0,
                    .halfSize = 18.0,
                    .draw = [&](int column) {
                        glEnable(GL_TEXTURE_2D);
                        glBindTexture(GL_TEXTURE_2D, textures.pattern);
                        showSeed(random, 52345389);
                        drawRimmedWheel(random, 0.08 * column, column == 3);
                    }});
    rows.push_back({.caption = "wheel arm: phase 0, 1, 2; black",
                    .centreX = 12.0,
                    .centreY = 34.0,
                    .halfSize = 37.0,
                    .draw = [&](int column) {
                        glEnable(GL_TEXTURE_2D);
                        glBindTexture(GL_TEXTURE_2D, textures.pattern);
                        showSeed(random, 12342354);
                        // Columns 0 to 2 use phases 0, 1, 2; column 3 repeats phase 1 with the
                        // black flag set.
                        wheelArm(random, column == 3 ? 1.0 : 1.0 * column, column == 3, armLine);
                    }});
    rows.push_back(
        {.caption = "growing wheel arm with wheels: grow 0.7, 0.4, 0; phase 3.1 (lids shut)",
         .centreX = 6.0,
         .centreY = 12.0,
         .halfSize = 40.0,
         .draw = [&](int column) {
             const double grow[] = {0.7, 0.4, 0.0, 0.0};
             glEnable(GL_TEXTURE_2D);
             glBindTexture(GL_TEXTURE_2D, textures.pattern);
             showSeed(random, 12342354);
             // Column 3 keeps grow 0 and jumps to phase 3.1, where the caption notes the lids are
             // shut.
             growingWheelArm(random, column == 3 ? 3.1 : 1.0, true, grow[column], armLine);
         }});
    rows.push_back({.caption = "growing wheel arm, its wheel pair: phase 0, 1, 2.6, 3.1",
                    .centreX = 10.0,
                    .centreY = 0.0,
                    .halfSize = 7.0,
                    .draw = [&](int column) {
                        const double phases[] = {0.0, 1.0, 2.6, 3.1};
                        glEnable(GL_TEXTURE_2D);
                        glBindTexture(GL_TEXTURE_2D, textures.pattern);
                        showSeed(random, 12342354);
                        growingWheelArm(random, phases[column], true, 0.0, armLine);
                    }});
    rows.push_back({.caption = "short wheel arm: phase 0, 1, 2 with wheel; without",
                    .centreX = 20.0,
                    .centreY = 0.0,
                    .halfSize = 40.0,
                    .draw = [&](int column) {
                        glEnable(GL_TEXTURE_2D);
                        glBindTexture(GL_TEXTURE_2D, textures.pattern);
                        showSeed(random, 12342354);
                        // The column itself is the phase, 0 to 3; only column 3 draws without the
                        // wheel.
                        shortWheelArm(random, column, column != 3, armLine);
                    }});
    return rows;
}

void drawCell(const GalleryRow& row, int column, int rowIndex, int rowCount) {
    const int x = column * kCell;
    // GL puts the viewport origin at the bottom left, so row 0 goes to the top: with 18 rows, y =
    // 17 * 240 = 4080.
    const int y = (rowCount - 1 - rowIndex) * kCell;
    glViewport(x, y, kCell, kCell);
    glEnable(GL_SCISSOR_TEST);
    // glClear ignores the viewport but obeys the scissor, so this keeps the clear and the drawing
    // inside the cell; the 2-pixel inset leaves a 4-pixel strip of runEffects's grey between
    // neighbouring cells.
    glScissor(x + 2, y + 2, kCell - 4, kCell - 4);
    glClearColor(0.93f, 0.91f, 0.85f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(row.centreX - row.halfSize, row.centreX + row.halfSize, row.centreY - row.halfSize,
            row.centreY + row.halfSize, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    resetState();
    row.draw(column);
    glDisable(GL_SCISSOR_TEST);
}

int runEffects(int, char** argv) {
    GalleryTextures textures;
    // Building the rows makes no GL calls, so it can come before the context; the texture fields
    // are filled in afterwards.
    const std::vector<GalleryRow> rows = galleryRows(textures);
    const int rowCount = static_cast<int>(rows.size());
    const int width = kCell * kPhases;
    const int height = kCell * rowCount;
    HeadlessGl gl;
    const char* error = nullptr;
    if (!openHeadlessGl(gl, width, height, 4, &error)) {
        std::fprintf(stderr, "quillastra-inspect: no headless OpenGL context: %s\n", error);
        return 1;
    }
    // glGenTextures needs the context opened just above; the rows see these names through their
    // reference to `textures`.
    textures.blob = makeBlobTexture();
    textures.pattern = makePatternTexture();
    textures.atlas = makeAtlasTexture();

    glViewport(0, 0, gl.width, gl.height);
    // The mid grey shows only in the strips the cell scissors leave uncleared.
    glClearColor(0.6f, 0.6f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    for (int r = 0; r < rowCount; ++r) {
        // The image carries no text, so each caption is printed with its 1-based row number to
        // match the rows of the PNG.
        std::printf("row %d: %s\n", r + 1, rows[r].caption);
        for (int c = 0; c < kPhases; ++c) {
            drawCell(rows[r], c, r, rowCount);
        }
    }
    // Waits until all drawing is done before the pixels are read back.
    glFinish();
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    bindResolvedFrame(gl);
    // The buffer holds exactly width * 3 bytes per row, so packing must not pad rows.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    unbindResolvedFrame(gl);
    closeHeadlessGl(gl);
    // glReadPixels returns the bottom row first; this call passes true where the canvas-based
    // commands pass false.
    if (!writePng(argv[0], pixels.data(), width, height, 3, true)) {
        std::fprintf(stderr, "quillastra-inspect: cannot write %s\n", argv[0]);
        return 1;
    }
    std::printf("wrote %s (%d x %d)\n", argv[0], width, height);
    return 0;
}

// argv starts after the command name, so runEffects finds the output path in argv[0].
const InspectRegistration registration{
    {"effects", "OUT.png", "draws every effect figure at a few phases into a PNG", runEffects}};

}  // namespace
