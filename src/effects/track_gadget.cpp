/*
 * Builds the gadget's loop with a turtle and paints it. buildTrackLine walks a straight run, then
 * two half turns, each followed by a return run stretched by `length`. drawTrackGadget uses that
 * one path in a fixed order. First come the seven strokes and the guide ribbon over the full line.
 * Only then is the path closed, trimmed and resampled in place for the teeth. Moving the teeth
 * steps earlier would change what the strokes draw.
 */
#include "effects/track_gadget.h"

#include <GL/gl.h>

#include <cmath>

#include "effects/figure_geometry.h"
#include "effects/ribbon.h"
#include "effects/stroke_ribbon.h"
#include "effects/turtle.h"
#include "render/draw_helpers.h"

namespace {

// Eight steps of π/16 turn a quarter circle, so halfTurn's two runs of eight turn half a circle.
constexpr double kTurn = M_PI / 16.0;

// Half a turn whose middle stretch is scaled by b.
void halfTurn(Turtle& turtle, double b) {
    turtleWalk(turtle, 8, kTurn);
    // b lies in [0, 2]; at b = 0 the four middle points coincide and the half turn has no straight
    // middle.
    turtleWalk(turtle, 4, 0.0, static_cast<float>(b));
    turtleWalk(turtle, 8, kTurn);
}

void drawTeeth(const Path& loop, double phase, double length) {
    glBegin(GL_QUADS);
    // The index is compared with a double. With length 1 there are 20 teeth, with length 2 there
    // are 40, and h steps through [0, 1).
    for (int j = 0; j < 20.0 * length; ++j) {
        const double h = j / (20.0 * length);
        const Vec4 p = pathPoint(loop, phase + loop.count * h);
        // The point 0.1 further along gives the local direction; the tooth's tip and outward side
        // are built from it.
        const Vec4 ahead = pathPoint(loop, phase + loop.count * h + 0.1);
        const Vec4 along = unitStep(p, ahead);
        // The loop turns left, so the right-hand side is its outside.
        const Vec4 out = sideOf(along);
        const Vec4 tip = vecScale(along, 0.6f);
        planeVertex(p);
        planeVertex(vecAdd(p, tip));
        planeVertex(vecAdd(vecAdd(p, tip), vecScale(out, 1.4f)));
        planeVertex(vecAdd(p, vecScale(out, 1.4f)));
    }
    glEnd();
}

}  // namespace

void buildTrackLine(Path& line, double phase, double length) {
    const double b = std::sin(phase) + 1.0;
    Turtle turtle = startTurtle(line, makeVec(0.5f, 0.0f, 0.0f));
    // The heading has length 0.5 and the stride is 1, so these 15 steps cover 7.5 units.
    turtleWalk(turtle, 15, 0.0);
    for (int end = 0; end < 2; ++end) {
        halfTurn(turtle, b);
        // Restored rather than divided back, so that a length of 0 cannot
        // leave an infinite heading.
        const Vec4 heading = turtle.heading;
        // The half turn has rotated the heading. Scaling it makes each of the next 30 steps length
        // * 0.5 long.
        turtle.heading = vecScale(heading, static_cast<float>(length));
        turtleWalk(turtle, 30, 0.0);
        turtle.heading = heading;
    }
}

void drawTrackGadget(RandomGenerator& random, double phase, double length,
                     TrackGadgetScratch& scratch) {
    Path& line = scratch.line;

    // This moves the gadget down by the same b that stretches the half turns.
    glTranslated(0.0, -(std::sin(phase) + 1.0), 0.0);
    buildTrackLine(line, phase, length);

    const Vec4 noOffset = makeVec(0.0f, 0.0f, 0.0f);
    for (int i = -5; i <= 1; ++i) {
        const double u = frand(random);
        // u is drawn for every stroke, and the next draw is discarded. So each stroke takes two
        // draws whether or not it is the grey one.
        const float grey = i == 0 ? static_cast<float>((u + 1.0) * 0.3) : 0.0f;
        glColor3f(grey, grey, grey);
        frand(random);
        Vec4 offset = noOffset;
        // Strokes further from the centre line slide their texture sideways faster, and every
        // stroke scrolls along by the phase.
        offset.x = static_cast<float>(0.2 * phase * i);
        offset.y = static_cast<float>(phase);
        // A barbs value of -1 draws no teeth. A `to` of count is clamped to count - 1, so each
        // stroke covers the whole line.
        strokeRibbon(line, 0.0, line.count, offset, 0.55, i, 0.5, -1.0);
    }

    setDrawState({.texturing = Toggle::off});
    glColor3f(0.6f, 0.6f, 0.6f);
    drawRibbon(line, 0.0, line.count, -0.7, 0.3);

    // The teeth ride a closed loop without the second half turn's overlap.
    line.closed = true;
    // From the 115 points, 99 remain. This must follow the strokes and the ribbon, which use the
    // full line.
    line.count -= 16;
    resamplePath(line, static_cast<int>(20.0 * length), 3, scratch.resample);
    drawTeeth(line, phase, length);
    // Texturing is turned back on; the grey colour is left for the caller.
    setDrawState({.texturing = Toggle::on});
}
