#pragma once

#include "base/path.h"
#include "base/vec4.h"

// Small pieces of geometry shared by the figures drawn along paths.

// One hundredth of a full turn: the angle step of every round figure.
inline constexpr double kRoundStep = 0.06283185307179587;

// The point of `path` at parameter s; the origin for an empty path.
Vec4 pathPoint(const Path& path, double s);

// The unit vector of direction x (0, 0, 1), the side of a step in the plane.
// A zero direction gives a zero side vector, so a pair of vertices built on it
// collapses onto its point instead of turning into NaN.
Vec4 sideOf(const Vec4& direction);

// The unit vector from a to b (zero when they coincide).
Vec4 unitStep(const Vec4& a, const Vec4& b);

// clamp(5 sin(pi x), 0, 1)^0.3 in single precision: blunt at both ends of a
// body that runs over x in [0, 0.2], full width in between.
float bodyTaper(double x);

// The width factor of body station s at x = 0.02 s: a thick neck, a rippled
// middle, a wider rump with a narrow last ring.
double bodyBulge(int s, double x);

// A curling quad strip of nine vertex pairs along `direction` from `base`,
// `spacing` direction lengths apart and 2 * halfWidth wide; the direction
// turns by -0.04 * bend before every pair and by a further -kink * bend
// before the fifth. Current colour and texture state.
void curlingStrip(const Vec4& base, const Vec4& direction, double bend, float spacing,
                  float halfWidth, double kink);

// v turned about z by angle radians.
Vec4 turnedAboutZ(Vec4 v, double angle);

// glVertex3f(p.x, p.y, 0).
void planeVertex(const Vec4& p);
