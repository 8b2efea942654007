// The figure groups A to G: painted figures that walk in small jumps on the
// beat of the step phase, strand bundles that are painted in and wiped, and
// black figures that sprout shoots.
#include <GL/gl.h>

#include <cmath>
#include <iterator>
#include <optional>

#include "base/curves.h"
#include "effects/dial_wheel.h"
#include "effects/leaf_trail.h"
#include "effects/stroke_ribbon.h"
#include "render/draw_helpers.h"
#include "show/second_half_counts.h"
#include "show/second_half_layers.h"

namespace {

// How the painted figures of a group look (groups a, b, c and g).
struct FigureLook {
    double shadowDx = 0.0, shadowDy = 0.0;  // where the shadow lies from the figure
    double halfWidth = 0.5;
    TextureSlot bodySlot = TextureSlot::pattern5;
    double texScaleFactor = 1.0;
    double rangeEnd = 0.0, rangeStart = 0.0;  // the range ramps a figure burns
};

// How the strands of a bundle look (groups d, e and f).
struct StrandLook {
    double openAt = 0.0;                         // painting in starts here (plus up to 3 s)
    double burnAt = 0.0;                         // base of the third, burnt ramp
    TextureSlot secondSlot = TextureSlot::none;  // body texture some strands switch to
    double secondOdds = 0.0;                     // how often they do
    double tone = 1.0;                           // body colour factor
    double crawlU = 0.0, crawlV = 0.0;           // how fast the body texture crawls
    bool switchDoubles = false;                  // a switched strand's texture is twice as coarse
};

// How a placed group moves on the beat of the step phase: its lift, 1 -
// easedHop((stepPhase + offset) / period), carries it `reach` up or to the
// right, or swings it on an arc through `reach` radians.
enum class GroupHop { none, up, right, swing };

// Where a group stands: translated, turned about z, scaled, then sliding left
// by 0.05 per second.
struct GroupPlace {
    double x = 0.0, y = 0.0, z = 0.0;
    double angle = 0.0;
    double scale = 1.0;
    GroupHop hop = GroupHop::none;
    double hopOffset = 0.0, hopPeriod = 1.0;
    double reach = 0.0;
};

struct FigureGroupLook;
using GroupDrawing = void (*)(const SceneFrame& frame, const FigureGroupLook& group);

// A figure group: the texture bound when it starts, where it stands (a row
// places each of its figures itself), what it draws and how that looks.
struct FigureGroupLook {
    TextureSlot slot = TextureSlot::none;
    std::optional<GroupPlace> place = std::nullopt;
    GroupDrawing draw = nullptr;
    int figure = 0;  // the figure path a lone figure or a bundle is drawn along
    int firstStrand = 0;
    int lastStrand = 0;
    bool skipCentre = false;  // a bundle without its middle strand
    FigureLook figureLook = {};
    StrandLook strandLook = {};
};

void colourGrey(double grey) {
    glColor3d(grey, grey, grey);
}

// The draws every figure stroke burns before its shadow: the two range ramps
// it does not use, thirty on t - 145 and one on t - 65.
void burnFigureRanges(RandomGenerator& random, const FigureLook& look, double t) {
    jitterWindow(random, t, look.rangeEnd, 8.0, 0.03);
    jitterWindow(random, t, look.rangeStart, 3.0, 0.06);
    burnJitterDraws(random, 30, t, 145.0, 18.0, 0.19);
    burnJitterDraws(random, 1, t, 65.0, 18.0, 0.19);
}

// A painted figure: a band of three textured strokes side by side (laterals
// -1, 0 and 1) over a black shadow edged with dots, with a black outline, a
// grey highlight and a row of crawling grey dots along its middle. `index` is
// the figure's path index, which sets how fast its textures crawl.
void drawPaintedFigure(const SceneFrame& frame, const FigureLook& look, const Path& path,
                       int index) {
    const double t = frame.t;
    const double end = path.count;
    const double width = look.halfWidth;
    burnFigureRanges(frame.random, look, t);

    glColor3f(0.0f, 0.0f, 0.0f);
    setDrawState({.texturing = Toggle::off});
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
        setDrawState({.texturing = Toggle::on});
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
    setDrawState({.texturing = Toggle::off});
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
void drawBlackFigure(const SceneFrame& frame, const FigureLook& look, const Path& path, int j) {
    const double t = frame.t;
    const double end = path.count;
    burnFigureRanges(frame.random, look, t);
    burnBodyDraws(frame.random, t);
    frand(frame.random);  // the body grey of the painted figures
    const double u1 = frand(frame.random);
    const double u2 = frand(frame.random);
    const double u3 = frand(frame.random);
    const Vec4 crawl = texOffset(-0.2 * u1 * (j + 2) * t, 1.2 * u2 * u3 * j * t);
    const double scale = look.texScaleFactor * (0.3 * frand(frame.random) + 0.4);
    glColor3f(0.0f, 0.0f, 0.0f);
    setDrawState({.texturing = Toggle::off});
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
void drawStrand(const SceneFrame& frame, const StrandLook& look, TextureSlot groupSlot,
                const Path& path, int q) {
    const double t = frame.t;
    const double s0 = jitterWindow(frame.random, t, 184.0, 8.0, 0.03);
    const double s1 = jitterWindow(frame.random, t, look.openAt, 3.0, 0.06);
    burnJitterDraws(frame.random, 1, t, look.burnAt, 18.0, 0.19);
    const double from = 420.0 * s0;
    const double to = 420.0 * s1;

    glPushMatrix();
    glColor3f(0.0f, 0.0f, 0.0f);
    setDrawState({.texturing = Toggle::off});
    glTranslated(-0.4, 0.4, 0.0);
    strokeRibbon(path, from, to, texOffset(0.1 * q * t, 0.1 * (q + 2) * t), 0.1, q, 0.45, -1.0);
    glPopMatrix();

    glPushMatrix();
    setDrawState({.texturing = Toggle::on});
    glColor3f(0.0f, 0.2f, 0.5f);
    burnBodyDraws(frame.random, t);
    const double c = (0.5 * frand(frame.random) + 0.3) * look.tone;
    const double u = frand(frame.random);
    glColor3d(c, c, (u + 0.5) * c);
    const bool switched = frand(frame.random) < look.secondOdds;
    bindSlot(frame, switched ? look.secondSlot : groupSlot);
    const double u1 = frand(frame.random);
    const double u2 = frand(frame.random);
    const double u3 = frand(frame.random);
    const Vec4 crawl = texOffset(-look.crawlU * u1 * (q + 2) * t, look.crawlV * u2 * u3 * q * t);
    double scale = 0.3 * frand(frame.random) + 0.4;
    if (switched && look.switchDoubles) {
        scale *= 2.0;
    }
    strokeRibbon(path, from, to, crawl, scale, q, 0.45, -1.0);
    glPopMatrix();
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
    setDrawState({.texturing = Toggle::off});
    glColor3f(0.0f, 0.0f, 0.0f);
    drawFlatRect(-9.0, -0.3, 0.0, 0.3);
    glColor3f(0.85f, 0.8f, 0.6f);
    drawFlatRect(-18.0, -0.3, -9.0, 0.3);
    setDrawState({.texturing = Toggle::on});
    glPushMatrix();
    glTranslated(-18.0, 0.0, 0.0);
    glRotated(180.0, 0.0, 0.0, 1.0);
    glScaled(0.25, 0.25, 0.25);
    drawDialWheel(frame.random, -1.3 * t, false);
    glPopMatrix();
}

void startGroup(const SceneFrame& frame, const FigureGroupLook& group) {
    showSeed(frame.random, 423444);
    setDrawState({.texturing = Toggle::on, .blending = Toggle::off});
    glColor3f(1.0f, 1.0f, 1.0f);
    bindSlot(frame, group.slot);
    frand(frame.random);
}

double easedHop(double phase) {
    return easeCurve(hopHeight(phase), 2.0);
}

void placeGroup(const SceneFrame& frame, const GroupPlace& place) {
    const double lift =
        place.hop == GroupHop::none
            ? 0.0
            : 1.0 - easedHop((frame.show.clock.stepPhase + place.hopOffset) / place.hopPeriod);
    switch (place.hop) {
        case GroupHop::none:
            glTranslated(place.x, place.y, place.z);
            break;
        case GroupHop::up:
            glTranslated(place.x, place.y + place.reach * lift, place.z);
            break;
        case GroupHop::right:
            glTranslated(place.x + place.reach * lift, place.y, place.z);
            break;
        case GroupHop::swing: {
            const double a = place.reach * lift;
            glTranslated(place.x + 10.0 * std::sin(a), place.y - 5.0 * std::cos(a), place.z);
            break;
        }
    }
    if (place.angle != 0.0) {
        glRotated(place.angle, 0.0, 0.0, 1.0);
    }
    glScaled(place.scale, place.scale, place.scale);
    glTranslated(-0.05 * (frame.t - 80.0), 0.0, 0.0);
}

void drawLoneFigure(const SceneFrame& frame, const FigureGroupLook& group) {
    drawPaintedFigure(frame, group.figureLook, frame.show.paths.figurePaths()[group.figure],
                      group.figure);
}

void drawStrandBundle(const SceneFrame& frame, const FigureGroupLook& group) {
    const Path& path = frame.show.paths.figurePaths()[group.figure];
    for (int q = group.firstStrand; q <= group.lastStrand; ++q) {
        if (group.skipCentre && q == 0) {
            continue;
        }
        drawStrand(frame, group.strandLook, group.slot, path, q);
    }
}

// Group B: one or two figures hopping on the beat, each on a hop of its own;
// figure 3 rides two wheels, figure 4 carries one on a pole.
void drawRidingRow(const SceneFrame& frame, const FigureGroupLook& group) {
    const double step = frame.show.clock.stepPhase;
    const Path* figures = frame.show.paths.figurePaths();
    for (int j = 3; j < 3 + groupBFigureCount(frame.t); ++j) {
        const double h = -0.35 - 3.5 * (1.0 - easedHop((0.1 * j + step) / 2.0));
        const double e2 = easeCurve(hangingHopHeight((0.2 * j + step + 0.1) / 4.0), 2.0);
        glPushMatrix();
        glTranslated(342.8 + 20.0 * h, 1102.0 - 26.0 * (1.0 - e2) - 34.28335, 0.0);
        glRotated(270.0, 0.0, 0.0, 1.0);
        glScaled(2.1, 2.1, 2.1);
        drawPaintedFigure(frame, group.figureLook, figures[j], j);
        if (j == 3) {
            drawRidingWheels(frame);
        } else {
            drawPoleWheel(frame);
        }
        glPopMatrix();
    }
}

// Group G: up to four black figures in a row, sinking slowly.
void drawBlackRow(const SceneFrame& frame, const FigureGroupLook& group) {
    const Path* figures = frame.show.paths.figurePaths();
    for (int j = 4; j < 4 + groupGFigureCount(frame.t); ++j) {
        glPushMatrix();
        glTranslated(120.0 * j - 428.0, 1062.0 - 1.5 * (frame.t - 145.2), 37.0);
        glScaled(3.0, 3.0, 3.0);
        drawBlackFigure(frame, group.figureLook, figures[j - 2], j);
        glPopMatrix();
    }
}

// In the order of FigureGroup.
// clang-format off
constexpr FigureGroupLook kFigureGroups[] = {
    // a: one painted figure
    {.slot = TextureSlot::pattern5,
     .place = GroupPlace{.x = 116.8, .y = 1079.7167, .angle = 90, .scale = 2.1},
     .draw = drawLoneFigure, .figure = 0,
     .figureLook = {.shadowDx = -0.4, .shadowDy = 0.72, .halfWidth = 0.55,
                    .bodySlot = TextureSlot::pattern5, .texScaleFactor = 2,
                    .rangeEnd = 199, .rangeStart = 160}},
    // b: two painted figures riding wheels, each placed on its own hop
    {.slot = TextureSlot::pattern5, .draw = drawRidingRow,
     .figureLook = {.shadowDx = 0.6, .shadowDy = 0.6, .halfWidth = 0.8,
                    .bodySlot = TextureSlot::pattern5, .texScaleFactor = 2,
                    .rangeEnd = 199, .rangeStart = 160}},
    // c: one painted figure, upside down
    {.slot = TextureSlot::pattern5,
     .place = GroupPlace{.x = 216.4, .y = 1102, .z = 1, .angle = 180, .scale = 3},
     .draw = drawLoneFigure, .figure = 4,
     .figureLook = {.shadowDx = -0.4, .shadowDy = 0.4, .halfWidth = 0.3,
                    .bodySlot = TextureSlot::pattern6, .texScaleFactor = 4,
                    .rangeEnd = 184, .rangeStart = 155}},
    // d: a bundle hopping up
    {.slot = TextureSlot::pattern,
     .place = GroupPlace{.x = 254.8, .y = 1101.3, .z = 20, .scale = 2.5,
                         .hop = GroupHop::up, .hopOffset = 0.78, .hopPeriod = 4, .reach = 15},
     .draw = drawStrandBundle, .figure = 0, .firstStrand = -4, .lastStrand = 2,
     .strandLook = {.openAt = 175, .burnAt = 65,
                    .secondSlot = TextureSlot::pattern6, .secondOdds = 0.1,
                    .crawlU = 0.2, .crawlV = 1.2, .switchDoubles = true}},
    // e: a bundle hopping to the right
    {.slot = TextureSlot::pattern,
     .place = GroupPlace{.x = 280.8, .y = 1001.434, .z = 24, .scale = 2.5,
                         .hop = GroupHop::right, .hopOffset = 0.9, .hopPeriod = 4, .reach = 15},
     .draw = drawStrandBundle, .figure = 2, .firstStrand = -4, .lastStrand = 2,
     .strandLook = {.openAt = 160.2, .burnAt = 65.6,
                    .secondSlot = TextureSlot::pattern5, .secondOdds = 0.4,
                    .crawlU = 0.15, .crawlV = 0.9}},
    // f: a darker bundle without its middle strand, swinging on an arc
    {.slot = TextureSlot::pattern,
     .place = GroupPlace{.x = 160.8, .y = 1057.404, .z = 24, .angle = 270, .scale = 2,
                         .hop = GroupHop::swing, .hopOffset = 0.3, .hopPeriod = 2, .reach = 2.7},
     .draw = drawStrandBundle, .figure = 0, .firstStrand = -3, .lastStrand = 1,
     .skipCentre = true,
     .strandLook = {.openAt = 144, .burnAt = 65,
                    .secondSlot = TextureSlot::pattern4, .secondOdds = 0.2, .tone = 0.7,
                    .crawlU = 0.25, .crawlV = 1}},
    // g: a row of black figures
    {.slot = TextureSlot::pattern5, .draw = drawBlackRow,
     .figureLook = {.halfWidth = 0.5, .bodySlot = TextureSlot::pattern5, .texScaleFactor = 4,
                    .rangeEnd = 184, .rangeStart = 155}},
};
// clang-format on
static_assert(std::size(kFigureGroups) == static_cast<size_t>(FigureGroup::g) + 1);

}  // namespace

void drawFigureGroup(const SceneFrame& frame, FigureGroup id) {
    const FigureGroupLook& group = kFigureGroups[static_cast<int>(id)];
    startGroup(frame, group);
    glPushMatrix();
    if (group.place) {
        placeGroup(frame, *group.place);
    }
    group.draw(frame, group);
    glPopMatrix();
}
