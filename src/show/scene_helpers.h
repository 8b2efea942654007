#pragma once

#include <GL/gl.h>

#include "show/random.h"

// A clamp to [0, 1] whose argument is evaluated anew, with fresh random draws,
// each time it is read: first value; if at most 1 a second value (below 0
// gives 0); then a third (above 1 gives 1) and a fourth, returned unclamped.
// It so takes two, three or four evaluations, and every layout built on it
// depends on that count.
template <class Expression>
double jitterRamp(Expression&& expression) {
    const double first = expression();
    if (first <= 1.0) {
        if (expression() < 0.0) {
            return 0.0;
        }
    }
    if (expression() > 1.0) {
        return 1.0;
    }
    return expression();
}

// Number of rows a loop "for row = 0, 1, ... while row < limit" draws.
int envelopeCount(double limit);

// Throws away draws while the number taken is below count; returns how many.
int skipDraws(RandomGenerator& g, double count);

struct Rgb {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
};

// Two draws: r = 0.3 + 0.5 u1, colour (r, r, (u2 + 0.5) r).
Rgb randomTint(RandomGenerator& g);

// Draws display list `list` flat at (x, y, z), turned by angle degrees about z
// and scaled by (sx, sy); the current matrix is restored.
void drawShape(GLuint list, double x, double y, double z, double angle, double sx, double sy);

// The blend modes the scenes name.
void blendDarken();
void blendMultiply();
void blendTint();
void blendAdd();
void blendAlpha();
