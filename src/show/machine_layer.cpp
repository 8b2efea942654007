// The machine layer of the first half: the paper overlays of the first
// minute, the rope bundles, the clockwork of dial wheels, arms, eyes and
// gadgets, the walkers, and the towers, hanging figures and portrait card at
// the top of the world. Drawn over the opening layer after a depth clear; the
// runs of dials, gadgets and eyes are the cue tables of show/machine_cues.h.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "base/colour.h"
#include "base/counts.h"
#include "base/path.h"
#include "effects/billboard.h"
#include "effects/figure_geometry.h"
#include "effects/ribbon.h"
#include "effects/rimmed_wheel.h"
#include "effects/stroke_ribbon.h"
#include "effects/tile_tower.h"
#include "effects/wheel_arm.h"
#include "render/draw_helpers.h"
#include "render/screen_quad.h"
#include "show/cues.h"
#include "show/first_half.h"
#include "show/machine_cues.h"
#include "show/resource_map.h"
#include "show/walker_sheet.h"

namespace {

void armAt(const SceneFrame& frame, const Place& p, double phase) {
    glPushMatrix();
    setDrawState({.texturing = Toggle::on});
    moveTo(p);
    bindSlot(frame, TextureSlot::pattern);
    wheelArm(frame.random, phase, false, frame.show.scratch.armLine);
    glPopMatrix();
}

// Walkers print the sheet darkening what lies below.
void beginWalker(const SceneFrame& frame) {
    setDrawState({.texturing = Toggle::on, .blend = Blend::darken});
    bindSlot(frame, TextureSlot::walker);
}

// The sheet's frames are drawn flipped and stretched in y.
void walker(int sheetFrame, double sx, double sy, double sz) {
    glColor3f(1.0f, 1.0f, 1.0f);
    glScaled(sx, sy, sz);
    glScaled(1, -1.8, 1);
    walkerQuad(sheetFrame);
}

// A stroke drawn black, untextured, shifted by (dx, dy) under its strand.
void shadowStroke(const Path& path, double from, double to, const Vec4& offset, double texScale,
                  double lateral, double halfWidth, double barbs, double shift) {
    glColor3f(0.0f, 0.0f, 0.0f);
    setDrawState({.texturing = Toggle::off});
    glPushMatrix();
    glTranslated(shift, shift, 0);
    strokeRibbon(path, from, to, offset, texScale, lateral, halfWidth, barbs);
    glPopMatrix();
}

void setColour(const Rgb& c) {
    glColor3f(c.r, c.g, c.b);
}

// The paper darkens the first forty seconds, then the red pattern takes
// over. They are drawn in a view of their own.
void paperOverlays(const SceneFrame& frame) {
    glPushMatrix();
    beginLayer(frame.context);
    bindSlot(frame, TextureSlot::paper);
    setDrawState({.texturing = Toggle::on, .blend = Blend::darken});
    const double paper = 1.0 - frameRamp(frame, 40, 0.5);
    glColor3d(0.9 * paper, 0.88 * paper, 1.0 * paper);
    if (frame.t < 42) {
        glPushMatrix();
        drawBillboardTiled(0, 350, 350);
        glPopMatrix();
    }
    const double r = frameRamp(frame, 40, 0.5);
    glColor3d(r, r, r);
    enableBlending(Blend::darken);
    bindSlot(frame, TextureSlot::patternNegative);
    if (frame.t > 40) {
        glPushMatrix();
        drawBillboardWindow(0, 1350, 1350, 0.5 * frame.t, 0.5 * frame.t, 400);
        glPopMatrix();
    }
    setDrawState({.texturing = Toggle::off});
    glPopMatrix();
}

// Shapes that lighten what lies below, the last gone at 47 s.
void brightenShapes(const SceneFrame& frame) {
    enableBlending(Blend::brighten);
    glColor3f(0.3f, 0.3f, 0.3f);
    if (frame.t < 37) {
        drawShape(kLobeRingShape, 0, 0, 0, 100, 143, 143);
    }
    glColor3f(0.7f, 0.6f, 0.6f);
    if (frame.t < 47) {
        drawShape(kLobeRingShape, 0, 50, 0, 40, 67, 57);
    }
    if (frame.t < 17) {
        drawShape(kLobeRingShape, 9, -98, 0, -40, 50, 50);
    }
    setDrawState({.texturing = Toggle::on, .blending = Toggle::off});
}

void descendingWalkers(const SceneFrame& frame) {
    showSeed(frame.random, 24234);
    for (int m = 0; m < 20; ++m) {
        beginWalker(frame);
        const double d = (0.1 * frand(frame.random) + 0.9) * 0.86;
        const double y = 5.0 * m + 655 -
                         d * (0.1 * frand(frame.random) + 1.2) * std::max(0.0, frame.t - 88) * 4.65;
        glPushMatrix();
        glTranslated(-16.2, y, 30);
        glScaled(-0.6, 0.6, 0.6);
        glRotated(-90, 0, 0, 1);
        glScaled(1.6, 1.2, 12);
        const int k = walkerFrame((0.3 * frand(frame.random) + 1.0) * d * frame.t * 25.0);
        walker(k, 1.113, 1.05, 1.05);
        glPopMatrix();
    }
}

// Five strands a row on the figure paths, painted in from 50 s and eaten from
// their start from 84 s, and four dial wheels in the same frame.
void ropeBundleA(const SceneFrame& frame) {
    const double t = frame.t;
    glPushMatrix();
    glTranslated(50, 474, 0);
    setDrawState({.texturing = Toggle::on, .blending = Toggle::off});
    glColor3f(1.0f, 1.0f, 1.0f);
    showSeed(frame.random, 423444);
    bindSlot(frame, TextureSlot::pattern);
    glScaled(2, 2, 2);
    const double rows = 10.0 * frameRamp(frame, 54, 0.3);
    const double skip = 10.0 * frame.treble - 3.0;
    const double barbs = -std::min(std::max(t + 340.0, 0.0), 450.0);
    for (int a = 1; a < rows; ++a) {
        frand(frame.random);
        const Path& path = frame.show.paths.figurePaths()[a];
        for (int w = -5; w <= -1; ++w) {
            const double s1 =
                jitterRamp([&] { return (t - 84.0 - 8.0 * frand(frame.random)) * 0.0275; });
            const double s2 = jitterRamp(
                [&] { return (t - 50.0 - 18.0 * frand(frame.random) - 0.3 * a) * 0.07; });
            const double s3 = jitterRamp(
                [&] { return (t - 65.0 - 18.0 * frand(frame.random) - 0.3 * a) * 0.19; });
            skipDraws(frame.random, skip);

            shadowStroke(path, 420 * s1, 420 * s2, texOffset(0.1 * w * t, 0.1 * (w + 2) * t), 0.1,
                         w, 0.45, -1, -0.4);

            setDrawState({.texturing = Toggle::on});
            glColor3f(0.0f, 0.3f, 0.5f);
            strokeRibbon(path, 420 * s1, 420 * s2, texOffset(0.1 * w * t, -0.1 * (w + 2) * t), 0.3,
                         w, 0.45, -1);

            setColour(randomTint(frame.random));
            const double u = frand(frame.random);
            const double texScale = 0.4 * frand(frame.random) + 0.1;
            strokeRibbon(path, 430 * s1, 430 * s3, texOffset(0.3 * u * w * t, -0.1 * (w + 2) * t),
                         texScale, w, 0.45, barbs);
        }
    }

    drawDialCues(frame, kBundleADials);
    glPopMatrix();
}

// The shadows of bundle C, three a row, on their own rows.
void ropeBundleB(const SceneFrame& frame) {
    glPushMatrix();
    glTranslated(0, 240, 10);
    setDrawState({.texturing = Toggle::on, .blending = Toggle::off});
    showSeed(frame.random, 123444);
    bindSlot(frame, TextureSlot::pattern);
    const double rows = 9.0 * (frameRamp(frame, 39, 0.5) - frameRamp(frame, 73, 0.25));
    for (int w = 0; w < rows; ++w) {
        const Path& path = frame.show.paths.strandPaths[30 + w];
        for (int m = -3; m <= -1; ++m) {
            const double growth =
                420.0 * jitterRamp([&] {
                    return (frame.t - 48.1 - 8.0 * frand(frame.random) - 0.3 * w) * 0.1;
                });
            glColor3f(0.0f, 0.0f, 0.0f);
            setDrawState({.texturing = Toggle::off});
            glPushMatrix();
            glTranslated(-0.65, -0.65, 0);
            drawRibbon(path, 0.0, growth, m, 0.45);
            glPopMatrix();
            frand(frame.random);
            frand(frame.random);
        }
    }
    glPopMatrix();
}

void ropeBundleC(const SceneFrame& frame) {
    const double t = frame.t;
    glPushMatrix();
    glTranslated(0, 240, 10);
    setDrawState({.texturing = Toggle::on, .blending = Toggle::off});
    showSeed(frame.random, 123444);
    bindSlot(frame, TextureSlot::pattern);
    const double rows = 9.0 * (frameRamp(frame, 38, 0.5) - frameRamp(frame, 80, 0.3));
    const double skip = 30.0 * frame.treble - 5.0;
    const double barbs = -std::min(std::max(t + 286.0, 0.0), 420.0);
    for (int r = 0; r < rows; ++r) {
        const Path& path = frame.show.paths.strandPaths[30 + r];
        const double start = 420.0 * frameRamp(frame, 72 + 0.2 * r, 0.15);
        for (int a = -3; a <= -1; ++a) {
            const double end = 420.0 * jitterRamp([&] {
                                   return (t - 45.1 - 8.0 * frand(frame.random) - 0.3 * r) * 0.1;
                               });
            const Rgb tint = randomTint(frame.random);
            skipDraws(frame.random, skip);
            setColour(tint);
            if (a == -2) {
                setDrawState({.texturing = Toggle::on});
                bindSlot(frame, TextureSlot::pattern);
                strokeRibbon(path, start, end, texOffset(-0.2 * t, 0), 0.1, -2, 0.45, barbs);
            } else {
                setDrawState({.texturing = Toggle::off});
                drawRibbon(path, start, end, a, 0.45);
            }
        }
    }
    glPopMatrix();
}

void middleDials(const SceneFrame& frame) {
    setDrawState({.texturing = Toggle::on});
    bindSlot(frame, TextureSlot::pattern);
    drawDialCues(frame, kMiddleDials);
}

void middleGadgets(const SceneFrame& frame) {
    setDrawState({.texturing = Toggle::on});
    bindSlot(frame, TextureSlot::pattern4);
    drawGadgetCues(frame, kMiddleGadgets);
}

void middleEyes(const SceneFrame& frame) {
    drawEyeCues(frame, kMiddleEyes);
}

// Bundles D and E: ropes on one figure path that fan out from the middle as
// their envelope opens and drift sideways.
struct SideBundle {
    double x, y, z;
    int figure;
    double windowStart, windowEnd;  // drawn strictly inside
    double riseAt, fallAt;          // the envelope's ramps
    double spread;                  // strands from -spread e to spread e
    double endStart;                // the strands' ends grow from here
    bool musicSkips;                // E shimmers with the treble
};

// clang-format off
constexpr SideBundle kBundleD{.x = -40, .y = 296, .z = 30, .figure = 0,
                              .windowStart = 48, .windowEnd = 70, .riseAt = 48, .fallAt = 70,
                              .spread = 5, .endStart = 38, .musicSkips = false};
constexpr SideBundle kBundleE{.x = 60, .y = 496, .z = 33, .figure = 6,
                              .windowStart = 71, .windowEnd = 82, .riseAt = 70, .fallAt = 82,
                              .spread = 4, .endStart = 62, .musicSkips = true};
// clang-format on

void sideBundle(const SceneFrame& frame, const SideBundle& b) {
    const double t = frame.t;
    glPushMatrix();
    glTranslated(b.x, b.y, b.z);
    glRotated(90, 0, 0, 1);
    setDrawState({.texturing = Toggle::on, .blending = Toggle::off});
    glColor3f(1.0f, 1.0f, 1.0f);
    showSeed(frame.random, 423444);
    bindSlot(frame, TextureSlot::pattern4);
    if (t > b.windowStart && t < b.windowEnd) {
        frand(frame.random);
        glTranslated(-0.05 * (t - 80), 0, 0);
        const double e = frameRamp(frame, b.riseAt, 1) - frameRamp(frame, b.fallAt, 1);
        const double skip = 50.0 * frame.treble - 3.0;
        const Path& path = frame.show.paths.figurePaths()[b.figure];
        for (int w = static_cast<int>(-b.spread * e); w < b.spread * e; ++w) {
            const double s =
                jitterRamp([&] { return (t - 184.0 - 8.0 * frand(frame.random)) * 0.03; });
            const double end =
                jitterRamp([&] { return (t - b.endStart - 18.0 * frand(frame.random)) * 0.07; });
            jitterRamp([&] { return (t - 65.0 - 18.0 * frand(frame.random)) * 0.19; });
            if (b.musicSkips) {
                skipDraws(frame.random, skip);
            }
            shadowStroke(path, 420 * s, 420 * end, texOffset(0.1 * w * t, 0.1 * (w + 2) * t), 0.1,
                         w, 0.45, -1, 0.4);

            setDrawState({.texturing = Toggle::on});
            const double q = 0.3 * frand(frame.random) + 0.2;
            glColor3d(1.3 * q, 1.1 * q, q);
            const double u = frand(frame.random);
            const double texScale = 0.8 * frand(frame.random) + 0.6;
            strokeRibbon(path, 420 * s, 420 * end, texOffset(1.2 * u * w * t, -0.1 * (w + 2) * t),
                         texScale, w, 0.45, -1);
        }
    }
    glPopMatrix();
}

void ropeBundleD(const SceneFrame& frame) {
    sideBundle(frame, kBundleD);
}

void ropeBundleE(const SceneFrame& frame) {
    sideBundle(frame, kBundleE);
}

// Bundle F: eight mirrored strands that grow in from about 62 s and are eaten
// back from about 86 s; only the first carries barbs.
void ropeBundleF(const SceneFrame& frame) {
    const double t = frame.t;
    glPushMatrix();
    glTranslated(21.533, 755, 30);
    glColor3f(2.0f, 2.0f, 2.0f);
    showSeed(frame.random, 423444);
    setDrawState({.texturing = Toggle::on});
    bindSlot(frame, TextureSlot::pattern4);
    glScaled(-1.5, 1.5, 1.5);
    frand(frame.random);
    glTranslated(-0.05 * (t - 80), 0, 0);
    const Path& path = frame.show.paths.figurePaths()[0];
    const double barbs = 2.0 * std::max(0.0, t + 220.0);
    for (int a = -4; a <= 3; ++a) {
        const double s = jitterRamp([&] { return (t - 86.0 - 8.0 * frand(frame.random)) * 0.03; });
        const double e =
            jitterRamp([&] { return (t - 62.0 - 12.0 * frand(frame.random)) * 0.044; });
        const double length = 420.0 * (e - s);
        const double decoration = a == -4 ? barbs : -barbs;

        const double u = frand(frame.random);
        const double shadowScale = 1.1 * frand(frame.random) + 0.8;
        shadowStroke(path, 0, length, texOffset(-1.2 * u * a * t, 0.2 * (a + 2) * t), shadowScale,
                     a, 0.45, decoration, 0.4);

        const double v = frand(frame.random);
        const double g = a == 3 ? 0.5 : 0.5 * v + 0.1;
        glColor3d(g, g, g);
        setDrawState({.texturing = a != 0 ? Toggle::on : Toggle::off});
        const double u2 = frand(frame.random);
        const double bodyScale = 1.1 * frand(frame.random) + 0.8;
        strokeRibbon(path, 0, length, texOffset(-1.2 * u2 * a * t, 0.2 * (a + 2) * t), bodyScale, a,
                     0.45, decoration);
    }
    glPopMatrix();
}

// Arms up the wander path, turning with where the path has got to.
void wanderArms(const SceneFrame& frame) {
    showSeed(frame.random, 100077);
    const double arms = 4.0 * (frameRamp(frame, 84, 1) - frameRamp(frame, 110, 1));
    for (int k = 0; k < arms; ++k) {
        glPushMatrix();
        setDrawState({.texturing = Toggle::on});
        if (k == 0) {
            glTranslated(-4.56, 630, 30);
        } else {
            glTranslated(-4.2, 630 + 31.0 * k, 30);
        }
        const double u = frand(frame.random);
        const Vec4 p = pathPoint(frame.show.paths.wanderPath, 3.0 * frame.t + 280.0 * u);
        bindSlot(frame, TextureSlot::pattern);
        wheelArm(frame.random, 0.52 * (p.x - 280.0 * u + 4.0) - 1.8 * frame.treble, false,
                 frame.show.scratch.armLine);
        glPopMatrix();
    }
}

// The eye reseeds with the seed just set, so the gadget and the dials draw
// the same whether it shows or not.
void upperMachine(const SceneFrame& frame) {
    showSeed(frame.random, 52345345);
    drawEyeCues(frame, kUpperEye);
    setDrawState({.texturing = Toggle::on});
    bindSlot(frame, TextureSlot::pattern4);
    drawGadgetCues(frame, kUpperGadget);
    bindSlot(frame, TextureSlot::pattern);
    drawDialCues(frame, kUpperDials);
}

void hangingArms(const SceneFrame& frame) {
    showSeed(frame.random, 100021);
    const double phase = 0.52 * frame.t - 1.8 * frame.treble;
    for (double y : {747.8, 757.8}) {
        armAt(frame, Place{.x = 30.44, .y = y, .z = 30, .sx = -1, .sy = -1}, phase);
    }
}

void marchingWalkers(const SceneFrame& frame) {
    showSeed(frame.random, 24234);
    for (int m = 0; m < 10; ++m) {
        beginWalker(frame);
        const double x = (0.4 * frand(frame.random) + 1.2) * (frame.t - 56) * 3.1 + 1.6 * m - 5;
        glPushMatrix();
        glTranslated(x, 323.8, 30);
        glScaled(1.92, 1.44, 12);
        const int k = walkerFrame((0.3 * frand(frame.random) + 1.0) * frame.t * 30.0);
        walker(k, 0.7, 0.7, 0.7);
        glPopMatrix();
    }
}

// Arms in a row from 116 s. Blending goes off here every frame, whether or
// not the walkers before them showed.
void armRow(const SceneFrame& frame) {
    setDrawState({.blending = Toggle::off});
    showSeed(frame.random, 42342314);
    const double arms = 5.0 * frameRamp(frame, 116, 0.3);
    for (int k = 0; k < arms; ++k) {
        armAt(frame, at(20.0 * k - 30, 850, 0, 0.8, 90), 0.3 * frame.t - 1.8 * frame.treble);
    }
}

// One set of towers: a black shadow, the tiled tower over it and a glint.
// Their heights come from the runtime's rand(), which nothing reseeds.
void towerSet(const SceneFrame& frame, double count, double (*xFor)(double), int heights,
              int lowest) {
    for (int j = 0; j < count; ++j) {
        const double u1 = frand(frame.random);
        const double u2 = frand(frame.random);
        glPushMatrix();
        glTranslated(xFor(u2), 855.2, 10 - 7 * u1);
        glScaled(3, 3, 3);
        glColor3f(0.0f, 0.0f, 0.0f);
        const int k = showRand(frame.show.clock.runtimeRandom) % heights + lowest;
        drawTower(k);
        glTranslated(0.4, 0.4, 0);
        const double g = 0.4 * frand(frame.random) + 0.3;
        glColor3d(g, g, g);
        bindSlot(frame, TextureSlot::floorAtlas);
        drawTower(k);
        bindSlot(frame, TextureSlot::pattern);
        drawTowerGlint(frame.random, k, frame.t);
        glPopMatrix();
    }
}

// Two sets of towers rising from 115 s.
void towers(const SceneFrame& frame) {
    setDrawState({.texturing = Toggle::on, .blending = Toggle::off, .depthTest = Toggle::on});
    // A tower's shadow, body and glint lie in one plane: each later one has to
    // pass where it meets an earlier one at the same depth.
    glDepthFunc(GL_LEQUAL);
    showSeed(frame.random, 23453453);
    const double a = frameRamp(frame, 115, 0.23);
    towerSet(
        frame, 35.0 * a, [](double u2) { return 80.0 * u2 - 68.0; }, 70, 8);
    towerSet(
        frame, 25.0 * a, [](double u2) { return 48.0 * (u2 + 1.0); }, 50, 5);
}

// A card sliding right across the top of the world.
void portraitCard(const SceneFrame& frame) {
    setDrawState({.texturing = Toggle::on, .depthTest = Toggle::off});
    glPushMatrix();
    glTranslated((frame.t - 117) * 3.2 - 43, 893.64, 10);
    bindSlot(frame, TextureSlot::archedCard);
    enableBlending(Blend::alpha);
    glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
    glPushMatrix();
    glTranslated(2.6, -2.6, 0);
    drawQuad(0, 11.232, 34.398);
    glPopMatrix();
    glColor3f(0.8f, 0.8f, 0.8f);
    drawQuad(0, 11.232, 34.398);
    glPopMatrix();
}

// The string from a hanging card up to its nail, s running from 0 in steps
// of `step` for `points` points.
void hangingString(double hx, double hy, int points, double step) {
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < points; ++i) {
        const double s = i * step;
        glVertex3d(s * s * (24.0 - hx), s * (-hy - 30.0), 0.0);
    }
    glEnd();
}

// Cards hanging on strings from 112 s, swinging as they slide right.
void hangingFigures(const SceneFrame& frame) {
    const double t = frame.t;
    showSeed(frame.random, 2867586940u);
    const double figures = 8.0 * frameRamp(frame, 112, 0.35);
    const float lineWidth = lineWidthFor(frame.context.viewWidth, 900.0);
    for (int k = 0; k < figures; ++k) {
        setDrawState({.texturing = Toggle::on});
        const double u1 = frand(frame.random);
        const double u2 = frand(frame.random);
        const double hx = 24.0 * u1 - 12.0 + 5.0 * std::sin(0.374 * t + 0.8 * k) - 10.0;
        const double hy = 1.5 * (18.0 * u2 - 9.0) + 5.0 * std::sin(1.33 * k + 0.407 * t) + 16.2;
        glPushMatrix();
        glTranslated(hx - 38 + 3.2 * (t - 117) - 33, hy + 893.64, 10);
        bindSlot(frame, TextureSlot::birdCard);
        enableBlending(Blend::alpha);
        const double angle = 10.0 * std::sin(0.64 * k + t) + 0.6 * hy;

        glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
        glPushMatrix();
        glTranslated(2.6, -2.6, 0);
        glPushMatrix();
        drawQuad(angle, 20, 20);
        glPopMatrix();
        setDrawState({.texturing = Toggle::off});
        glLineWidth(lineWidth);
        hangingString(hx, hy, 45, 0.02);
        glPopMatrix();

        setDrawState({.texturing = Toggle::on});
        glColor3f(0.8f, 0.8f, 0.8f);
        glPushMatrix();
        drawQuad(angle, 20, 20);
        glPopMatrix();
        setDrawState({.texturing = Toggle::off});
        glLineWidth(lineWidth);
        glColor3f(0.8f, 0.8f, 0.8f);
        hangingString(hx, hy, 100, 0.01);
        setDrawState({.texturing = Toggle::on});
        glPopMatrix();
    }
}

// Two wheels rolling right with the card.
void cartWheels(const SceneFrame& frame) {
    glPushMatrix();
    glTranslated((frame.t - 117) * 3.2 - 52, 859.2, 10);
    bindSlot(frame, TextureSlot::pattern);
    for (int m = 0; m < 2; ++m) {
        glPushMatrix();
        glTranslated(15.138 * m - 0.22, 1.4, 0);
        glScaled(0.22185, 0.22185, 0.1479);
        setDrawState({.blending = Toggle::off});
        drawRimmedWheel(frame.random, 0.34533 * frame.t, false);
        glPopMatrix();
    }
    glPopMatrix();
}

void walkersToTheRight(const SceneFrame& frame) {
    showSeed(frame.random, 24234);
    for (int m = 0; m < 30; ++m) {
        beginWalker(frame);
        const double d = (0.7 * frand(frame.random) + 0.4) * 0.86;
        const double x =
            1.7 * m - 85 +
            d * (0.6 * frand(frame.random) + 1.2) * std::max(0.0, frame.t - 110) * 4.65;
        glPushMatrix();
        glTranslated(x, 858.8, 10);
        glScaled(1.6, 1.2, 12);
        const int k = walkerFrame((0.3 * frand(frame.random) + 1.0) * frame.t * d * 25.0);
        walker(k, 1.113, 1.05, 1.05);
        glPopMatrix();
    }
}

// Two strands turned upright, from 109 s.
void ropeBundleG(const SceneFrame& frame) {
    const double t = frame.t;
    glPushMatrix();
    glTranslated(-14.6, 815.4, 10);
    glRotated(90, 0, 0, 1);
    setDrawState({.texturing = Toggle::on, .blending = Toggle::off});
    glColor3f(0.3f, 0.3f, 0.3f);
    showSeed(frame.random, 423444);
    bindSlot(frame, TextureSlot::pattern4);
    glScaled(3.3, 3.6, 2);
    if (t > 109) {
        const Path& path = frame.show.paths.figurePaths()[2];
        for (int w = -3; w <= -2; ++w) {
            glColor3f(0.0f, 0.0f, 0.0f);
            glPushMatrix();
            glTranslated(0.4, 0.4, 0);
            const double u = frand(frame.random);
            const double shadowScale = 1.1 * frand(frame.random) + 0.8;
            strokeRibbon(path, 0, 200, texOffset(-1.2 * u * t, 0.6 * t), shadowScale, w, 0.4, -1);
            glPopMatrix();

            setColour(randomTint(frame.random));
            const double u2 = frand(frame.random);
            const double bodyScale = 1.1 * frand(frame.random) + 0.9;
            strokeRibbon(path, 0, 200, texOffset(-1.2 * u2 * t, 0.6 * t), bodyScale, w, 0.45, -1);
        }
    }
    glPopMatrix();
}

void topDial(const SceneFrame& frame) {
    showSeed(frame.random, 52345389);
    bindSlot(frame, TextureSlot::pattern);
    drawDialCues(frame, kTopDial);
}

void topGadgets(const SceneFrame& frame) {
    showSeed(frame.random, 52345389);
    setDrawState({.texturing = Toggle::on});
    bindSlot(frame, TextureSlot::pattern);
    drawGadgetCues(frame, kTopGadgets);
}

// Drawn in this order over the opening layer, each element in its window of
// show time; an element open both ways shows and hides through envelopes or
// cue windows of its own, or sets state that the elements after it draw with.
constexpr SceneElement kMachineElements[] = {
    {"machine: paper overlays", paperOverlays},
    {"machine: brighten shapes", brightenShapes},
    {"machine: descending walkers", descendingWalkers, 88, 111},
    {"machine: rope bundle a", ropeBundleA},
    {"machine: rope bundle b", ropeBundleB},
    {"machine: rope bundle c", ropeBundleC},
    {"machine: middle dials", middleDials},
    {"machine: middle gadgets", middleGadgets},
    {"machine: middle eyes", middleEyes},
    {"machine: rope bundle d", ropeBundleD},
    {"machine: rope bundle e", ropeBundleE},
    {"machine: rope bundle f", ropeBundleF},
    {"machine: wander arms", wanderArms},
    {"machine: upper machine", upperMachine},
    {"machine: hanging arms", hangingArms, 94, 128},
    {"machine: marching walkers", marchingWalkers, 50, 65},
    {"machine: arm row", armRow},
    {"machine: towers", towers},
    {"machine: portrait card", portraitCard},
    {"machine: hanging figures", hangingFigures},
    {"machine: cart wheels", cartWheels},
    {"machine: walkers to the right", walkersToTheRight, 117, 129},
    {"machine: rope bundle g", ropeBundleG},
    {"machine: top dial", topDial},
    {"machine: top gadgets", topGadgets, 116, kAlways},
};

}  // namespace

void drawMachineLayer(const SceneFrame& frame) {
    drawElements(frame, kMachineElements);
}
