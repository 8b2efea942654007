#pragma once

#include "base/random.h"
#include "show/scene_kit.h"

// The layers of the second half, each drawn every frame in a fixed order and
// deciding from the show time whether and how it shows. Every layer pushes
// and pops its own transforms, and every random layout reseeds the frame's
// generator first, so that it comes back the same every frame.

// Shared timing shapes.
double fractionalPart(double x);
// The height of a hop over one beat (the fractional part of the phase): a
// quick rise to 1 over the first tenth, a slower fall back to 0 by 0.6, rest.
double hopHeight(double phase);
// A hop that hangs at its top until 0.2 and falls back to 0 by 0.6.
double hangingHopHeight(double phase);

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
void drawBackStripes(const SceneFrame& frame);
void drawFrontStripes(const SceneFrame& frame);
void drawSilhouettes(const SceneFrame& frame);
void drawScrollOrnaments(const SceneFrame& frame);
void drawFallingShapes(const SceneFrame& frame);

// Second group.
void drawCanvasPattern(const SceneFrame& frame);
void drawFallingPictures(const SceneFrame& frame);
void drawFirstTrails(const SceneFrame& frame);
void drawGlitter(const SceneFrame& frame);
void drawRisingTower(const SceneFrame& frame);
void drawSecondTrails(const SceneFrame& frame);

// Third group: the figure groups and what is drawn between them.
enum class FigureGroup { a, b, c, d, e, f, g };
void drawFigureGroup(const SceneFrame& frame, FigureGroup group);
template <FigureGroup group>
void drawFigureGroup(const SceneFrame& frame) {
    drawFigureGroup(frame, group);
}
void drawEyes(const SceneFrame& frame);
void drawAirship(const SceneFrame& frame);
void drawDarkShapes(const SceneFrame& frame);
void drawArmRow(const SceneFrame& frame);
void drawMan(const SceneFrame& frame);
