// The figure groups A to G: painted figures that walk in small jumps on the
// beat of the step phase, strand bundles that are painted in and wiped, and
// black figures that sprout shoots.
#include "gl1/opengl.h"

#include <cmath>

#include "base/curves.h"
#include "effects/dial_wheel.h"
#include "effects/leaf_trail.h"
#include "effects/stroke_ribbon.h"
#include "render/draw_helpers.h"
#include "show/second_half.h"
#include "show/second_half_layers.h"

namespace {

struct GroupLook {
    double after, before;   // window
    TextureSlot groupSlot;  // bound when the group starts
    bool shifts;            // slides left by 0.05 per second

    // Figures (A, B, C, G).
    double shadowDx, shadowDy;
    double halfWidth;
    TextureSlot bodySlot;
    double texScaleFactor;
    double rangeEnd, rangeStart;  // the range ramps a figure burns

    // Strands (D, E, F).
    double openAt;           // painting in starts here (plus up to 3 s)
    double burnAt;           // base of the third, burnt ramp
    TextureSlot secondSlot;  // body texture some strands switch to
    double secondOdds;       // how often they do
    double tone;             // body colour factor
    double crawlU, crawlV;
};

// clang-format off
constexpr GroupLook kGroupA{147, 185, TextureSlot::pattern5, true,
                            -0.4, 0.72, 0.55, TextureSlot::pattern5, 2, 199, 160,
                            0, 0, TextureSlot::none, 0, 1, 0, 0};
constexpr GroupLook kGroupB{147, 206, TextureSlot::pattern5, false,
                            0.6, 0.6, 0.8, TextureSlot::pattern5, 2, 199, 160,
                            0, 0, TextureSlot::none, 0, 1, 0, 0};
constexpr GroupLook kGroupC{158, 190, TextureSlot::pattern5, true,
                            -0.4, 0.4, 0.3, TextureSlot::pattern6, 4, 184, 155,
                            0, 0, TextureSlot::none, 0, 1, 0, 0};
constexpr GroupLook kGroupD{175, 198, TextureSlot::pattern, true,
                            -0.4, 0.4, 0.45, TextureSlot::pattern, 1, 0, 0,
                            175, 65, TextureSlot::pattern6, 0.1, 1, 0.2, 1.2};
constexpr GroupLook kGroupE{172, 201, TextureSlot::pattern, true,
                            -0.4, 0.4, 0.45, TextureSlot::pattern, 1, 0, 0,
                            160.2, 65.6, TextureSlot::pattern5, 0.4, 1, 0.15, 0.9};
constexpr GroupLook kGroupF{157, 181, TextureSlot::pattern, true,
                            -0.4, 0.4, 0.45, TextureSlot::pattern, 1, 0, 0,
                            144, 65, TextureSlot::pattern4, 0.2, 0.7, 0.25, 1.0};
constexpr GroupLook kGroupG{148, 1e300, TextureSlot::pattern5, false,
                            0, 0, 0.5, TextureSlot::pattern5, 4, 184, 155,
                            0, 0, TextureSlot::none, 0, 1, 0, 0};
// clang-format on

const GroupLook& lookOf(FigureGroup group) {
    switch (group) {
        case FigureGroup::a:
            return kGroupA;
        case FigureGroup::b:
            return kGroupB;
        case FigureGroup::c:
            return kGroupC;
        case FigureGroup::d:
            return kGroupD;
        case FigureGroup::e:
            return kGroupE;
        case FigureGroup::f:
            return kGroupF;
        case FigureGroup::g:
            break;
    }
    return kGroupG;
}

void colourGrey(double grey) {
    glColor3d(grey, grey, grey);
}

// The draws every figure stroke burns before its shadow: the two range ramps
// it does not use, thirty on t - 145 and one on t - 65.
void burnFigureRanges(RandomGenerator& random, const GroupLook& look, double t) {
    jitterWindow(random, t, look.rangeEnd, 8.0, 0.03);
    jitterWindow(random, t, look.rangeStart, 3.0, 0.06);
    burnJitterDraws(random, 30, t, 145.0, 18.0, 0.19);
    burnJitterDraws(random, 1, t, 65.0, 18.0, 0.19);
}

// A painted figure: a band of three textured strokes side by side (laterals
// -1, 0 and 1) over a black shadow edged with dots, with a black outline, a
// grey highlight and a row of crawling grey dots along its middle. `index` is
// the figure's path index, which sets how fast its textures crawl.
void drawPaintedFigure(const SceneFrame& frame, const GroupLook& look, const Path& path,
                       int index) {
    const double t = frame.t;
    const double end = path.count;
    const double width = look.halfWidth;
    burnFigureRanges(frame.random, look, t);

    glColor3f(0.0f, 0.0f, 0.0f);
    glDisable(GL_TEXTURE_2D);
    for (int q = -1; q <= 1; ++q) {
        glPushMatrix();
        glTranslated(look.shadowDx, look.shadowDy, 0.0);
        strokeRibbon(path, 0.0, end, texOffset(0.1 * q * t, 0.1 * (q + 2) * t), 0.1, q, width,
                     -1.0);
        glPopMatrix();
    }
    glPushMatrix();
    glTranslated(look.shadowDx, look.shadowDy, 0.0);
    dottedStroke(path, 0.0, end, t, -1.5 - width);
    glPopMatrix();

    burnBodyDraws(frame.random, t);
    for (int q = -1; q <= 1; ++q) {
        glPushMatrix();
        glEnable(GL_TEXTURE_2D);
        const double grey = 0.5 * frand(frame.random) + 0.3;
        glColor3d(grey, grey, 1.0);
        bindSlot(frame, look.bodySlot);
        const double u1 = frand(frame.random);
        const double u2 = frand(frame.random);
        const double u3 = frand(frame.random);
        const Vec4 crawl =
            texOffset(-0.2 * u1 * (index + q + 2) * t, 1.2 * u2 * u3 * (index + q) * t);
        const double scale = look.texScaleFactor * (0.3 * frand(frame.random) + 0.4);
        strokeRibbon(path, 0.0, end, crawl, scale, q, width, -1.0);
        glPopMatrix();
    }

    const Vec4 still = texOffset(0.0, 0.0);
    glDisable(GL_TEXTURE_2D);
    glPushMatrix();
    glColor3f(0.0f, 0.0f, 0.0f);
    strokeRibbon(path, 0.0, end, still, 1.0, 0.0, 0.3, -1.0);
    glPopMatrix();
    glPushMatrix();
    colourGrey(0.6);
    strokeRibbon(path, 0.0, end, still, 1.0, 0.0, 0.2, -1.0);
    dottedStroke(path, 0.0, end, t, 0.3);
    glPopMatrix();
}

// A black figure of group G: a broad stroke, a thin one beside it and a row
// of dots on the other side, then ten shoots moving out along it.
void drawBlackFigure(const SceneFrame& frame, const Path& path, int j) {
    const double t = frame.t;
    const double end = path.count;
    burnFigureRanges(frame.random, kGroupG, t);
    burnBodyDraws(frame.random, t);
    frand(frame.random);  // the body grey of the painted figures
    const double u1 = frand(frame.random);
    const double u2 = frand(frame.random);
    const double u3 = frand(frame.random);
    const Vec4 crawl = texOffset(-0.2 * u1 * (j + 2) * t, 1.2 * u2 * u3 * j * t);
    const double scale = kGroupG.texScaleFactor * (0.3 * frand(frame.random) + 0.4);
    glColor3f(0.0f, 0.0f, 0.0f);
    glDisable(GL_TEXTURE_2D);
    glPushMatrix();
    strokeRibbon(path, 0.0, end, crawl, scale, 0.0, 0.5, -1.0);
    glPopMatrix();
    glPushMatrix();
    strokeRibbon(path, 0.0, end, crawl, scale, 1.2, 0.2, -1.0);
    glPopMatrix();
    glPushMatrix();
    dottedStroke(path, 0.0, end, 2.8 * t, -1.5);
    glPopMatrix();

    // The shoots of the last figure start far back and stay at its root for
    // most of the group's life.
    const double base = j == 7 ? -330.88 : 163.133;
    for (int i = 0; i < 10; ++i) {
        const double x = std::max(std::fabs(std::sin(22235.3 * i)) * 110.0 +
                                      (2.0 * std::sin(231.43 * i) + 5.0) * (t - 159.0) + base,
                                  0.0);
        glPushMatrix();
        sproutTrail(path, x, 1.5, 1.0, -0.7);
        glPopMatrix();
    }
}

// Strand q of a bundle: painted in from the group's opening time and wiped
// from its root from 184 s, a black shadow under a textured body.
void drawStrand(const SceneFrame& frame, const GroupLook& look, bool switchDoubles,
                const Path& path, int q) {
    const double t = frame.t;
    const double s0 = jitterWindow(frame.random, t, 184.0, 8.0, 0.03);
    const double s1 = jitterWindow(frame.random, t, look.openAt, 3.0, 0.06);
    burnJitterDraws(frame.random, 1, t, look.burnAt, 18.0, 0.19);
    const double from = 420.0 * s0;
    const double to = 420.0 * s1;

    glPushMatrix();
    glColor3f(0.0f, 0.0f, 0.0f);
    glDisable(GL_TEXTURE_2D);
    glTranslated(-0.4, 0.4, 0.0);
    strokeRibbon(path, from, to, texOffset(0.1 * q * t, 0.1 * (q + 2) * t), 0.1, q, 0.45, -1.0);
    glPopMatrix();

    glPushMatrix();
    glEnable(GL_TEXTURE_2D);
    glColor3f(0.0f, 0.2f, 0.5f);
    burnBodyDraws(frame.random, t);
    const double c = (0.5 * frand(frame.random) + 0.3) * look.tone;
    const double u = frand(frame.random);
    glColor3d(c, c, (u + 0.5) * c);
    const bool switched = frand(frame.random) < look.secondOdds;
    bindSlot(frame, switched ? look.secondSlot : look.groupSlot);
    const double u1 = frand(frame.random);
    const double u2 = frand(frame.random);
    const double u3 = frand(frame.random);
    const Vec4 crawl = texOffset(-look.crawlU * u1 * (q + 2) * t, look.crawlV * u2 * u3 * q * t);
    double scale = 0.3 * frand(frame.random) + 0.4;
    if (switched && switchDoubles) {
        scale *= 2.0;
    }
    strokeRibbon(path, from, to, crawl, scale, q, 0.45, -1.0);
    glPopMatrix();
}

void drawStrandBundle(const SceneFrame& frame, const GroupLook& look, bool switchDoubles,
                      const Path& path, int first, int last, bool skipCentre) {
    for (int q = first; q <= last; ++q) {
        if (skipCentre && q == 0) {
            continue;
        }
        drawStrand(frame, look, switchDoubles, path, q);
    }
}

// Group B's extras, in the figure's frame (whose +y runs along the world's
// +x and whose +x points down): figure 3 rides two wheels under the start of
// its line, figure 4 carries a wheel on a two-coloured pole standing up from
// its root. The wheels' belts hang down.
void drawRidingWheels(const SceneFrame& frame) {
    const double t = frame.t;
    for (const double y : {2.0, 10.0}) {
        glPushMatrix();
        glTranslated(4.0, y, 0.0);
        glRotated(180.0, 0.0, 0.0, 1.0);
        glScaled(0.22, 0.22, 0.22);
        drawDialWheel(frame.random, 0.3 * t, false);
        glPopMatrix();
    }
}

void drawPoleWheel(const SceneFrame& frame) {
    const double t = frame.t;
    glDisable(GL_TEXTURE_2D);
    glColor3f(0.0f, 0.0f, 0.0f);
    drawFlatRect(-9.0, -0.3, 0.0, 0.3);
    glColor3f(0.85f, 0.8f, 0.6f);
    drawFlatRect(-18.0, -0.3, -9.0, 0.3);
    glEnable(GL_TEXTURE_2D);
    glPushMatrix();
    glTranslated(-18.0, 0.0, 0.0);
    glRotated(180.0, 0.0, 0.0, 1.0);
    glScaled(0.25, 0.25, 0.25);
    drawDialWheel(frame.random, -1.3 * t, false);
    glPopMatrix();
}

void startGroup(const SceneFrame& frame, const GroupLook& look) {
    showSeed(frame.random, 423444);
    setDrawState({.texturing = Toggle::on, .blending = Toggle::off});
    glColor3f(1.0f, 1.0f, 1.0f);
    bindSlot(frame, look.groupSlot);
    frand(frame.random);
}

void shiftGroup(const SceneFrame& frame) {
    glTranslated(-0.05 * (frame.t - 80.0), 0.0, 0.0);
}

double hopEase(double phase) {
    return easeCurve(hop(phase), 2.0);
}

}  // namespace

void drawFigureGroup(const SceneFrame& frame, FigureGroup group) {
    const GroupLook& look = lookOf(group);
    const double t = frame.t;
    if (!(t > look.after && t < look.before)) {
        return;
    }
    const Path* figures = frame.show.paths.figurePaths();
    const double step = frame.show.stepPhase;
    startGroup(frame, look);
    glPushMatrix();
    switch (group) {
        case FigureGroup::a:
            glTranslated(116.8, 1079.7167, 0.0);
            glRotated(90.0, 0.0, 0.0, 1.0);
            glScaled(2.1, 2.1, 2.1);
            shiftGroup(frame);
            drawPaintedFigure(frame, look, figures[0], 0);
            break;
        case FigureGroup::b:
            for (int j = 3; j < 3 + groupBFigureCount(t); ++j) {
                const double h = -0.35 - 3.5 * (1.0 - hopEase((0.1 * j + step) / 2.0));
                const double e2 = easeCurve(hop2((0.2 * j + step + 0.1) / 4.0), 2.0);
                glPushMatrix();
                glTranslated(342.8 + 20.0 * h, 1102.0 - 26.0 * (1.0 - e2) - 34.28335, 0.0);
                glRotated(270.0, 0.0, 0.0, 1.0);
                glScaled(2.1, 2.1, 2.1);
                drawPaintedFigure(frame, look, figures[j], j);
                if (j == 3) {
                    drawRidingWheels(frame);
                } else {
                    drawPoleWheel(frame);
                }
                glPopMatrix();
            }
            break;
        case FigureGroup::c:
            glTranslated(216.4, 1102.0, 1.0);
            glRotated(180.0, 0.0, 0.0, 1.0);
            glScaled(3.0, 3.0, 3.0);
            shiftGroup(frame);
            drawPaintedFigure(frame, look, figures[4], 4);
            break;
        case FigureGroup::d: {
            const double e = hopEase((step + 0.78) / 4.0);
            glTranslated(254.8, 1101.3 + 15.0 * (1.0 - e), 20.0);
            glScaled(2.5, 2.5, 2.5);
            shiftGroup(frame);
            drawStrandBundle(frame, look, true, figures[0], -4, 2, false);
            break;
        }
        case FigureGroup::e:
            glTranslated(280.8 + 15.0 * (1.0 - hopEase((step + 0.9) / 4.0)), 1001.434, 24.0);
            glScaled(2.5, 2.5, 2.5);
            shiftGroup(frame);
            drawStrandBundle(frame, look, false, figures[2], -4, 2, false);
            break;
        case FigureGroup::f: {
            const double a = 2.7 * (1.0 - hopEase((step + 0.3) / 2.0));
            glTranslated(160.8 + 10.0 * std::sin(a), 1057.404 - 5.0 * std::cos(a), 24.0);
            glRotated(270.0, 0.0, 0.0, 1.0);
            glScaled(2.0, 2.0, 2.0);
            shiftGroup(frame);
            drawStrandBundle(frame, look, false, figures[0], -3, 1, true);
            break;
        }
        case FigureGroup::g:
            for (int j = 4; j < 4 + groupGFigureCount(t); ++j) {
                glPushMatrix();
                glTranslated(120.0 * j - 428.0, 1062.0 - 1.5 * (t - 145.2), 37.0);
                glScaled(3.0, 3.0, 3.0);
                drawBlackFigure(frame, figures[j - 2], j);
                glPopMatrix();
            }
            break;
    }
    glPopMatrix();
}
