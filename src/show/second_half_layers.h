#pragma once

#include "base/random.h"
#include "show/show.h"

// The layers of the second half, each drawn every frame in a fixed order and
// deciding from the show time whether and how it shows. Every layer pushes
// and pops its own transforms, and every random layout reseeds the show's
// generator first, so that it comes back the same every frame.
struct SecondHalfFrame {
    Show& show;
    RenderContext& context;
    double t;       // show time
    double treble;  // the music's high end, read once per frame
};

// Binds a slot of the show's texture table.
void bindSlot(const SecondHalfFrame& frame, int slot);

// An untextured quad from (x0, y0) to (x1, y1) at z = 0.
void drawRect(double x0, double y0, double x1, double y1);

// Shared timing shapes.
double fractionalPart(double x);
// A quick rise over the first tenth of the phase, a slower fall to 0.6, rest.
double hop(double phase);
// As hop, but holding at 1 until 0.2 and falling with slope 2.5.
double hop2(double phase);

// jitterRamp((t - base - spread * u) * rate) with a fresh u at each
// evaluation.
double jitterWindow(RandomGenerator& g, double t, double base, double spread, double rate);
// `rounds` such evaluations whose values are thrown away: only the number of
// draws they take (two to four each) matters, and it moves with t.
void burnJitterDraws(RandomGenerator& g, int rounds, double t, double base, double spread,
                     double rate);
// The hundred rounds of draws burnt before a figure's body, built on t - 140.
void burnBodyDraws(RandomGenerator& g, double t);

// First group: painted in drawing order (depth test always passing).
void drawBackStripes(const SecondHalfFrame& frame);
void drawFrontStripes(const SecondHalfFrame& frame);
void drawSilhouettes(const SecondHalfFrame& frame);
void drawScrollOrnaments(const SecondHalfFrame& frame);
void drawFallingShapes(const SecondHalfFrame& frame);

// Second group.
void drawCanvasPattern(const SecondHalfFrame& frame);
void drawFallingPictures(const SecondHalfFrame& frame);
void drawFirstTrails(const SecondHalfFrame& frame);
void drawGlitter(const SecondHalfFrame& frame);
void drawRisingTower(const SecondHalfFrame& frame);
void drawSecondTrails(const SecondHalfFrame& frame);

// Third group: the figure groups and what is drawn between them.
enum class FigureGroup { a, b, c, d, e, f, g };
void drawFigureGroup(const SecondHalfFrame& frame, FigureGroup group);
void drawEyes(const SecondHalfFrame& frame);
void drawAirship(const SecondHalfFrame& frame);
void drawDarkShapes(const SecondHalfFrame& frame);
void drawArmRow(const SecondHalfFrame& frame);
void drawMan(const SecondHalfFrame& frame);
