// The machine layer of the first half: the paper overlays of the first
// minute, the rope bundles, the clockwork of dial wheels, arms, eyes and
// gadgets, the walkers, and the towers, hanging figures and portrait card at
// the top of the world. Drawn over the opening layer after a depth clear; the
// runs of dials, gadgets and eyes are the cue tables of show/machine_cues.h.
#include "gl1/opengl.h"

#include <algorithm>
#include <cmath>

#include "base/colour.h"
#include "base/counts.h"
#include "base/path.h"
#include "effects/billboard.h"
#include "effects/figure_geometry.h"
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

void paperOverlays(const SceneFrame& f);
void brightenShapes(const SceneFrame& f);
void descendingWalkers(const SceneFrame& f);
void ropeBundleA(const SceneFrame& f);
void ropeBundleB(const SceneFrame& f);
void ropeBundleC(const SceneFrame& f);
void middleDials(const SceneFrame& f);
void middleGadgets(const SceneFrame& f);
void middleEyes(const SceneFrame& f);
void ropeBundleD(const SceneFrame& f);
void ropeBundleE(const SceneFrame& f);
void ropeBundleF(const SceneFrame& f);
void wanderArms(const SceneFrame& f);
void upperMachine(const SceneFrame& f);
void hangingArms(const SceneFrame& f);
void marchingWalkers(const SceneFrame& f);
void armRow(const SceneFrame& f);
void towers(const SceneFrame& f);
void portraitCard(const SceneFrame& f);
void hangingFigures(const SceneFrame& f);
void cartWheels(const SceneFrame& f);
void walkersToTheRight(const SceneFrame& f);
void ropeBundleG(const SceneFrame& f);
void topDial(const SceneFrame& f);
void topGadgets(const SceneFrame& f);

}  // namespace

// The elements in drawing order, with the show times they are seen at.
void drawMachineLayer(const SceneFrame& f) {
    markElement(f.context, "machine 1-2 paper overlays");
    paperOverlays(f);  // paper until 42 s, the red pattern from 40 s
    markElement(f.context, "machine 3 brighten shapes");
    brightenShapes(f);  // lightening shapes, the last gone at 47 s
    markElement(f.context, "machine 4 descending walkers");
    descendingWalkers(f);  // 88 to 111 s
    markElement(f.context, "machine 5-6 rope bundle a");
    ropeBundleA(f);  // strands from 54 s, eaten from 84 s; dials 67.5 to 101.3 s
    markElement(f.context, "machine 7 rope bundle b");
    ropeBundleB(f);  // shadows, 39 to 77 s
    markElement(f.context, "machine 8 rope bundle c");
    ropeBundleC(f);  // 38 to 83 s
    markElement(f.context, "machine 9 middle dials");
    middleDials(f);  // 55.4 to 80.7 s
    markElement(f.context, "machine 10 middle gadgets");
    middleGadgets(f);  // 80 to 110 s
    markElement(f.context, "machine 11 middle eyes");
    middleEyes(f);  // 80 to 115 s
    markElement(f.context, "machine 12 rope bundle d");
    ropeBundleD(f);  // 48 to 70 s
    markElement(f.context, "machine 13 rope bundle e");
    ropeBundleE(f);  // 71 to 82 s
    markElement(f.context, "machine 14 rope bundle f");
    ropeBundleF(f);  // grows from about 62 s, eaten back from about 86 s
    markElement(f.context, "machine 15 wander arms");
    wanderArms(f);  // 84 to 111 s
    markElement(f.context, "machine 16 upper machine");
    upperMachine(f);  // eye 104 to 124 s; gadget and dials always
    markElement(f.context, "machine 17 hanging arms");
    hangingArms(f);  // 94 to 128 s
    markElement(f.context, "machine 18 marching walkers");
    marchingWalkers(f);  // 50 to 65 s
    markElement(f.context, "machine 19 arm row");
    armRow(f);  // from 116 s
    markElement(f.context, "machine 20 towers");
    towers(f);  // from 115 s
    markElement(f.context, "machine 21 portrait card");
    portraitCard(f);  // always, sliding right
    markElement(f.context, "machine 22 hanging figures");
    hangingFigures(f);  // from 112 s
    markElement(f.context, "machine 23 cart wheels");
    cartWheels(f);  // always, rolling right
    markElement(f.context, "machine 24 walkers to the right");
    walkersToTheRight(f);  // 117 to 129 s
    markElement(f.context, "machine 25 rope bundle g");
    ropeBundleG(f);  // from 109 s
    markElement(f.context, "machine 26 top dial");
    topDial(f);  // from 105 s
    markElement(f.context, "machine 27 top gadgets");
    topGadgets(f);  // from 117.5 s
    markElement(f.context, nullptr);
}

namespace {

void armAt(const SceneFrame& f, const Place& p, double phase) {
    glPushMatrix();
    texturing(true);
    moveTo(p);
    bindSlot(f, TextureSlot::pattern);
    wheelArm(f.random, phase, false, f.show.scratch.armLine);
    glPopMatrix();
}

// Walkers print the sheet darkening what lies below.
void beginWalker(const SceneFrame& f) {
    setDrawState({.texturing = Toggle::on, .blend = Blend::darken});
    bindSlot(f, TextureSlot::walker);
}

// The sheet's frames are drawn flipped and stretched in y.
void walker(int frame, double sx, double sy, double sz) {
    glColor3f(1.0f, 1.0f, 1.0f);
    glScaled(sx, sy, sz);
    glScaled(1, -1.8, 1);
    walkerQuad(frame);
}

// A stroke drawn black, untextured, shifted by (dx, dy) under its strand.
void shadowStroke(const Path& path, double from, double to, const Vec4& offset, double texScale,
                  double lateral, double halfWidth, double barbs, double shift) {
    glColor3f(0.0f, 0.0f, 0.0f);
    texturing(false);
    glPushMatrix();
    glTranslated(shift, shift, 0);
    strokeRibbon(path, from, to, offset, texScale, lateral, halfWidth, barbs);
    glPopMatrix();
}

void setColour(const Rgb& c) {
    glColor3f(c.r, c.g, c.b);
}

// 1 and 2: the paper darkens the first forty seconds, then the red pattern
// takes over. They are drawn in a view of their own.
void paperOverlays(const SceneFrame& f) {
    glPushMatrix();
    beginLayer(f.context);
    bindSlot(f, TextureSlot::paper);
    setDrawState({.texturing = Toggle::on, .blend = Blend::darken});
    const double paper = 1.0 - frameRamp(f, 40, 0.5);
    glColor3d(0.9 * paper, 0.88 * paper, 1.0 * paper);
    if (f.t < 42) {
        glPushMatrix();
        drawBillboardTiled(0, 350, 350);
        glPopMatrix();
    }
    const double r = frameRamp(f, 40, 0.5);
    glColor3d(r, r, r);
    enableBlending(Blend::darken);
    bindSlot(f, TextureSlot::patternNegative);
    if (f.t > 40) {
        glPushMatrix();
        drawBillboardWindow(0, 1350, 1350, 0.5 * f.t, 0.5 * f.t, 400);
        glPopMatrix();
    }
    texturing(false);
    glPopMatrix();
}

void brightenShapes(const SceneFrame& f) {
    enableBlending(Blend::brighten);
    glColor3f(0.3f, 0.3f, 0.3f);
    if (f.t < 37) {
        drawShape(kLobeRingShape, 0, 0, 0, 100, 143, 143);
    }
    glColor3f(0.7f, 0.6f, 0.6f);
    if (f.t < 47) {
        drawShape(kLobeRingShape, 0, 50, 0, 40, 67, 57);
    }
    if (f.t < 17) {
        drawShape(kLobeRingShape, 9, -98, 0, -40, 50, 50);
    }
    setDrawState({.texturing = Toggle::on, .blending = Toggle::off});
}

void descendingWalkers(const SceneFrame& f) {
    if (!(f.t > 88 && f.t < 111)) {
        return;
    }
    showSeed(f.random, 24234);
    for (int m = 0; m < 20; ++m) {
        beginWalker(f);
        const double d = (0.1 * frand(f.random) + 0.9) * 0.86;
        const double y =
            5.0 * m + 655 - d * (0.1 * frand(f.random) + 1.2) * std::max(0.0, f.t - 88) * 4.65;
        glPushMatrix();
        glTranslated(-16.2, y, 30);
        glScaled(-0.6, 0.6, 0.6);
        glRotated(-90, 0, 0, 1);
        glScaled(1.6, 1.2, 12);
        const int k = walkerFrame((0.3 * frand(f.random) + 1.0) * d * f.t * 25.0);
        walker(k, 1.113, 1.05, 1.05);
        glPopMatrix();
    }
}

// 5 and 6: five strands a row on the figure paths, painted in from 50 s and
// eaten from their start from 84 s, and four dial wheels in the same frame.
void ropeBundleA(const SceneFrame& f) {
    const double t = f.t;
    glPushMatrix();
    glTranslated(50, 474, 0);
    glDisable(GL_BLEND);
    glColor3f(1.0f, 1.0f, 1.0f);
    showSeed(f.random, 423444);
    texturing(true);
    bindSlot(f, TextureSlot::pattern);
    glScaled(2, 2, 2);
    const double rows = 10.0 * frameRamp(f, 54, 0.3);
    const double skip = 10.0 * f.treble - 3.0;
    const double barbs = -std::min(std::max(t + 340.0, 0.0), 450.0);
    for (int a = 1; a < rows; ++a) {
        frand(f.random);
        const Path& path = f.show.paths.figurePaths()[a];
        for (int w = -5; w <= -1; ++w) {
            const double s1 =
                jitterRamp([&] { return (t - 84.0 - 8.0 * frand(f.random)) * 0.0275; });
            const double s2 =
                jitterRamp([&] { return (t - 50.0 - 18.0 * frand(f.random) - 0.3 * a) * 0.07; });
            const double s3 =
                jitterRamp([&] { return (t - 65.0 - 18.0 * frand(f.random) - 0.3 * a) * 0.19; });
            skipDraws(f.random, skip);

            shadowStroke(path, 420 * s1, 420 * s2, texOffset(0.1 * w * t, 0.1 * (w + 2) * t), 0.1,
                         w, 0.45, -1, -0.4);

            texturing(true);
            glColor3f(0.0f, 0.3f, 0.5f);
            strokeRibbon(path, 420 * s1, 420 * s2, texOffset(0.1 * w * t, -0.1 * (w + 2) * t), 0.3,
                         w, 0.45, -1);

            setColour(randomTint(f.random));
            const double u = frand(f.random);
            const double texScale = 0.4 * frand(f.random) + 0.1;
            strokeRibbon(path, 430 * s1, 430 * s3, texOffset(0.3 * u * w * t, -0.1 * (w + 2) * t),
                         texScale, w, 0.45, barbs);
        }
    }

    drawDialCues(f, kBundleADials);
    glPopMatrix();
}

// The shadows of bundle C, three a row, on their own rows.
void ropeBundleB(const SceneFrame& f) {
    glPushMatrix();
    glTranslated(0, 240, 10);
    glDisable(GL_BLEND);
    showSeed(f.random, 123444);
    texturing(true);
    bindSlot(f, TextureSlot::pattern);
    const double rows = 9.0 * (frameRamp(f, 39, 0.5) - frameRamp(f, 73, 0.25));
    for (int w = 0; w < rows; ++w) {
        const Path& path = f.show.paths.strandPaths[30 + w];
        for (int m = -3; m <= -1; ++m) {
            const double growth = 420.0 * jitterRamp([&] {
                                      return (f.t - 48.1 - 8.0 * frand(f.random) - 0.3 * w) * 0.1;
                                  });
            glColor3f(0.0f, 0.0f, 0.0f);
            texturing(false);
            glPushMatrix();
            glTranslated(-0.65, -0.65, 0);
            drawRibbon(path, 0.0, growth, m, 0.45);
            glPopMatrix();
            frand(f.random);
            frand(f.random);
        }
    }
    glPopMatrix();
}

void ropeBundleC(const SceneFrame& f) {
    const double t = f.t;
    glPushMatrix();
    glTranslated(0, 240, 10);
    glDisable(GL_BLEND);
    showSeed(f.random, 123444);
    texturing(true);
    bindSlot(f, TextureSlot::pattern);
    const double rows = 9.0 * (frameRamp(f, 38, 0.5) - frameRamp(f, 80, 0.3));
    const double skip = 30.0 * f.treble - 5.0;
    const double barbs = -std::min(std::max(t + 286.0, 0.0), 420.0);
    for (int r = 0; r < rows; ++r) {
        const Path& path = f.show.paths.strandPaths[30 + r];
        const double start = 420.0 * frameRamp(f, 72 + 0.2 * r, 0.15);
        for (int a = -3; a <= -1; ++a) {
            const double end = 420.0 * jitterRamp([&] {
                                   return (t - 45.1 - 8.0 * frand(f.random) - 0.3 * r) * 0.1;
                               });
            const Rgb tint = randomTint(f.random);
            skipDraws(f.random, skip);
            setColour(tint);
            if (a == -2) {
                texturing(true);
                bindSlot(f, TextureSlot::pattern);
                strokeRibbon(path, start, end, texOffset(-0.2 * t, 0), 0.1, -2, 0.45, barbs);
            } else {
                texturing(false);
                drawRibbon(path, start, end, a, 0.45);
            }
        }
    }
    glPopMatrix();
}

void middleDials(const SceneFrame& f) {
    texturing(true);
    bindSlot(f, TextureSlot::pattern);
    drawDialCues(f, kMiddleDials);
}

void middleGadgets(const SceneFrame& f) {
    texturing(true);
    bindSlot(f, TextureSlot::pattern4);
    drawGadgetCues(f, kMiddleGadgets);
}

void middleEyes(const SceneFrame& f) {
    drawEyeCues(f, kMiddleEyes);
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

constexpr SideBundle kBundleD{-40, 296, 30, 0, 48, 70, 48, 70, 5, 38, false};
constexpr SideBundle kBundleE{60, 496, 33, 6, 71, 82, 70, 82, 4, 62, true};

void sideBundle(const SceneFrame& f, const SideBundle& b) {
    const double t = f.t;
    glPushMatrix();
    glTranslated(b.x, b.y, b.z);
    glRotated(90, 0, 0, 1);
    glDisable(GL_BLEND);
    glColor3f(1.0f, 1.0f, 1.0f);
    showSeed(f.random, 423444);
    texturing(true);
    bindSlot(f, TextureSlot::pattern4);
    if (t > b.windowStart && t < b.windowEnd) {
        frand(f.random);
        glTranslated(-0.05 * (t - 80), 0, 0);
        const double e = frameRamp(f, b.riseAt, 1) - frameRamp(f, b.fallAt, 1);
        const double skip = 50.0 * f.treble - 3.0;
        const Path& path = f.show.paths.figurePaths()[b.figure];
        for (int w = static_cast<int>(-b.spread * e); w < b.spread * e; ++w) {
            const double s = jitterRamp([&] { return (t - 184.0 - 8.0 * frand(f.random)) * 0.03; });
            const double end =
                jitterRamp([&] { return (t - b.endStart - 18.0 * frand(f.random)) * 0.07; });
            jitterRamp([&] { return (t - 65.0 - 18.0 * frand(f.random)) * 0.19; });
            if (b.musicSkips) {
                skipDraws(f.random, skip);
            }
            shadowStroke(path, 420 * s, 420 * end, texOffset(0.1 * w * t, 0.1 * (w + 2) * t), 0.1,
                         w, 0.45, -1, 0.4);

            texturing(true);
            const double q = 0.3 * frand(f.random) + 0.2;
            glColor3d(1.3 * q, 1.1 * q, q);
            const double u = frand(f.random);
            const double texScale = 0.8 * frand(f.random) + 0.6;
            strokeRibbon(path, 420 * s, 420 * end, texOffset(1.2 * u * w * t, -0.1 * (w + 2) * t),
                         texScale, w, 0.45, -1);
        }
    }
    glPopMatrix();
}

void ropeBundleD(const SceneFrame& f) {
    sideBundle(f, kBundleD);
}

void ropeBundleE(const SceneFrame& f) {
    sideBundle(f, kBundleE);
}

// Bundle F: eight mirrored strands that grow in from about 62 s and are eaten
// back from about 86 s; only the first carries barbs.
void ropeBundleF(const SceneFrame& f) {
    const double t = f.t;
    glPushMatrix();
    glTranslated(21.533, 755, 30);
    glColor3f(2.0f, 2.0f, 2.0f);
    showSeed(f.random, 423444);
    texturing(true);
    bindSlot(f, TextureSlot::pattern4);
    glScaled(-1.5, 1.5, 1.5);
    frand(f.random);
    glTranslated(-0.05 * (t - 80), 0, 0);
    const Path& path = f.show.paths.figurePaths()[0];
    const double barbs = 2.0 * std::max(0.0, t + 220.0);
    for (int a = -4; a <= 3; ++a) {
        const double s = jitterRamp([&] { return (t - 86.0 - 8.0 * frand(f.random)) * 0.03; });
        const double e = jitterRamp([&] { return (t - 62.0 - 12.0 * frand(f.random)) * 0.044; });
        const double length = 420.0 * (e - s);
        const double decoration = a == -4 ? barbs : -barbs;

        const double u = frand(f.random);
        const double shadowScale = 1.1 * frand(f.random) + 0.8;
        shadowStroke(path, 0, length, texOffset(-1.2 * u * a * t, 0.2 * (a + 2) * t), shadowScale,
                     a, 0.45, decoration, 0.4);

        const double v = frand(f.random);
        const double g = a == 3 ? 0.5 : 0.5 * v + 0.1;
        glColor3d(g, g, g);
        texturing(a != 0);
        const double u2 = frand(f.random);
        const double bodyScale = 1.1 * frand(f.random) + 0.8;
        strokeRibbon(path, 0, length, texOffset(-1.2 * u2 * a * t, 0.2 * (a + 2) * t), bodyScale, a,
                     0.45, decoration);
    }
    glPopMatrix();
}

// Arms up the wander path, turning with where the path has got to.
void wanderArms(const SceneFrame& f) {
    showSeed(f.random, 100077);
    const double arms = 4.0 * (frameRamp(f, 84, 1) - frameRamp(f, 110, 1));
    for (int k = 0; k < arms; ++k) {
        glPushMatrix();
        texturing(true);
        if (k == 0) {
            glTranslated(-4.56, 630, 30);
        } else {
            glTranslated(-4.2, 630 + 31.0 * k, 30);
        }
        const double u = frand(f.random);
        const Vec4 p = pathPoint(f.show.paths.wanderPath, 3.0 * f.t + 280.0 * u);
        bindSlot(f, TextureSlot::pattern);
        wheelArm(f.random, 0.52 * (p.x - 280.0 * u + 4.0) - 1.8 * f.treble, false,
                 f.show.scratch.armLine);
        glPopMatrix();
    }
}

// The eye reseeds with the seed just set, so the gadget and the dials draw
// the same whether it shows or not.
void upperMachine(const SceneFrame& f) {
    showSeed(f.random, 52345345);
    drawEyeCues(f, kUpperEye);
    texturing(true);
    bindSlot(f, TextureSlot::pattern4);
    drawGadgetCues(f, kUpperGadget);
    bindSlot(f, TextureSlot::pattern);
    drawDialCues(f, kUpperDials);
}

void hangingArms(const SceneFrame& f) {
    showSeed(f.random, 100021);
    if (!(f.t > 94 && f.t < 128)) {
        return;
    }
    const double phase = 0.52 * f.t - 1.8 * f.treble;
    for (double y : {747.8, 757.8}) {
        armAt(f, Place{30.44, y, 30, -1, -1, 1, 0}, phase);
    }
}

void marchingWalkers(const SceneFrame& f) {
    if (f.t > 50 && f.t < 65) {
        showSeed(f.random, 24234);
        for (int m = 0; m < 10; ++m) {
            beginWalker(f);
            const double x = (0.4 * frand(f.random) + 1.2) * (f.t - 56) * 3.1 + 1.6 * m - 5;
            glPushMatrix();
            glTranslated(x, 323.8, 30);
            glScaled(1.92, 1.44, 12);
            const int k = walkerFrame((0.3 * frand(f.random) + 1.0) * f.t * 30.0);
            walker(k, 0.7, 0.7, 0.7);
            glPopMatrix();
        }
    }
    glDisable(GL_BLEND);
}

void armRow(const SceneFrame& f) {
    showSeed(f.random, 42342314);
    const double arms = 5.0 * frameRamp(f, 116, 0.3);
    for (int k = 0; k < arms; ++k) {
        armAt(f, at(20.0 * k - 30, 850, 0, 0.8, 90), 0.3 * f.t - 1.8 * f.treble);
    }
}

// One set of towers: a black shadow, the tiled tower over it and a glint.
// Their heights come from the runtime's rand(), which nothing reseeds.
void towerSet(const SceneFrame& f, double count, double (*xFor)(double), int heights, int lowest) {
    for (int j = 0; j < count; ++j) {
        const double u1 = frand(f.random);
        const double u2 = frand(f.random);
        glPushMatrix();
        glTranslated(xFor(u2), 855.2, 10 - 7 * u1);
        glScaled(3, 3, 3);
        glColor3f(0.0f, 0.0f, 0.0f);
        const int k = showRand(f.show.runtimeRandom) % heights + lowest;
        drawTower(k);
        glTranslated(0.4, 0.4, 0);
        const double g = 0.4 * frand(f.random) + 0.3;
        glColor3d(g, g, g);
        bindSlot(f, TextureSlot::floorAtlas);
        drawTower(k);
        bindSlot(f, TextureSlot::pattern);
        drawTowerGlint(f.random, k, f.t);
        glPopMatrix();
    }
}

void towers(const SceneFrame& f) {
    setDrawState({.texturing = Toggle::on, .blending = Toggle::off, .depthTest = Toggle::on});
    // A tower's shadow, body and glint lie in one plane: each later one has to
    // pass where it meets an earlier one at the same depth.
    glDepthFunc(GL_LEQUAL);
    showSeed(f.random, 23453453);
    const double a = frameRamp(f, 115, 0.23);
    towerSet(
        f, 35.0 * a, [](double u2) { return 80.0 * u2 - 68.0; }, 70, 8);
    towerSet(
        f, 25.0 * a, [](double u2) { return 48.0 * (u2 + 1.0); }, 50, 5);
}

void portraitCard(const SceneFrame& f) {
    setDrawState({.texturing = Toggle::on, .depthTest = Toggle::off});
    glPushMatrix();
    glTranslated((f.t - 117) * 3.2 - 43, 893.64, 10);
    bindSlot(f, TextureSlot::archedCard);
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

void hangingFigures(const SceneFrame& f) {
    const double t = f.t;
    showSeed(f.random, 2867586940u);
    const double figures = 8.0 * frameRamp(f, 112, 0.35);
    const float lineWidth = lineWidthFor(f.context.viewWidth, 900.0);
    for (int k = 0; k < figures; ++k) {
        texturing(true);
        const double u1 = frand(f.random);
        const double u2 = frand(f.random);
        const double hx = 24.0 * u1 - 12.0 + 5.0 * std::sin(0.374 * t + 0.8 * k) - 10.0;
        const double hy = 1.5 * (18.0 * u2 - 9.0) + 5.0 * std::sin(1.33 * k + 0.407 * t) + 16.2;
        glPushMatrix();
        glTranslated(hx - 38 + 3.2 * (t - 117) - 33, hy + 893.64, 10);
        bindSlot(f, TextureSlot::birdCard);
        enableBlending(Blend::alpha);
        const double angle = 10.0 * std::sin(0.64 * k + t) + 0.6 * hy;

        glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
        glPushMatrix();
        glTranslated(2.6, -2.6, 0);
        glPushMatrix();
        drawQuad(angle, 20, 20);
        glPopMatrix();
        texturing(false);
        glLineWidth(lineWidth);
        hangingString(hx, hy, 45, 0.02);
        glPopMatrix();

        texturing(true);
        glColor3f(0.8f, 0.8f, 0.8f);
        glPushMatrix();
        drawQuad(angle, 20, 20);
        glPopMatrix();
        texturing(false);
        glLineWidth(lineWidth);
        glColor3f(0.8f, 0.8f, 0.8f);
        hangingString(hx, hy, 100, 0.01);
        texturing(true);
        glPopMatrix();
    }
}

void cartWheels(const SceneFrame& f) {
    glPushMatrix();
    glTranslated((f.t - 117) * 3.2 - 52, 859.2, 10);
    bindSlot(f, TextureSlot::pattern);
    for (int m = 0; m < 2; ++m) {
        glPushMatrix();
        glTranslated(15.138 * m - 0.22, 1.4, 0);
        glScaled(0.22185, 0.22185, 0.1479);
        glDisable(GL_BLEND);
        drawRimmedWheel(f.random, 0.34533 * f.t, false);
        glPopMatrix();
    }
    glPopMatrix();
}

void walkersToTheRight(const SceneFrame& f) {
    if (!(f.t > 117 && f.t < 129)) {
        return;
    }
    showSeed(f.random, 24234);
    for (int m = 0; m < 30; ++m) {
        beginWalker(f);
        const double d = (0.7 * frand(f.random) + 0.4) * 0.86;
        const double x =
            1.7 * m - 85 + d * (0.6 * frand(f.random) + 1.2) * std::max(0.0, f.t - 110) * 4.65;
        glPushMatrix();
        glTranslated(x, 858.8, 10);
        glScaled(1.6, 1.2, 12);
        const int k = walkerFrame((0.3 * frand(f.random) + 1.0) * f.t * d * 25.0);
        walker(k, 1.113, 1.05, 1.05);
        glPopMatrix();
    }
}

void ropeBundleG(const SceneFrame& f) {
    const double t = f.t;
    glPushMatrix();
    glTranslated(-14.6, 815.4, 10);
    glRotated(90, 0, 0, 1);
    glDisable(GL_BLEND);
    glColor3f(0.3f, 0.3f, 0.3f);
    showSeed(f.random, 423444);
    texturing(true);
    bindSlot(f, TextureSlot::pattern4);
    glScaled(3.3, 3.6, 2);
    if (t > 109) {
        const Path& path = f.show.paths.figurePaths()[2];
        for (int w = -3; w <= -2; ++w) {
            glColor3f(0.0f, 0.0f, 0.0f);
            glPushMatrix();
            glTranslated(0.4, 0.4, 0);
            const double u = frand(f.random);
            const double shadowScale = 1.1 * frand(f.random) + 0.8;
            strokeRibbon(path, 0, 200, texOffset(-1.2 * u * t, 0.6 * t), shadowScale, w, 0.4, -1);
            glPopMatrix();

            setColour(randomTint(f.random));
            const double u2 = frand(f.random);
            const double bodyScale = 1.1 * frand(f.random) + 0.9;
            strokeRibbon(path, 0, 200, texOffset(-1.2 * u2 * t, 0.6 * t), bodyScale, w, 0.45, -1);
        }
    }
    glPopMatrix();
}

void topDial(const SceneFrame& f) {
    showSeed(f.random, 52345389);
    bindSlot(f, TextureSlot::pattern);
    drawDialCues(f, kTopDial);
}

void topGadgets(const SceneFrame& f) {
    showSeed(f.random, 52345389);
    if (!(f.t > 116)) {
        return;
    }
    texturing(true);
    bindSlot(f, TextureSlot::pattern);
    drawGadgetCues(f, kTopGadgets);
}

}  // namespace
