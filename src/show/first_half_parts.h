#pragma once

#include <GL/gl.h>

#include "show/first_half.h"

// Small drawing pieces both layers of the first half repeat.

// Blending on with the named factors.
void blendOn(GLenum source, GLenum destination);
inline void darkenBlending() {
    blendOn(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
}
inline void multiplyBlending() {
    blendOn(GL_DST_COLOR, GL_ZERO);
}
inline void addBlending() {
    blendOn(GL_ONE, GL_ONE);
}
inline void alphaBlending() {
    blendOn(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// An untextured axis-aligned quad from (x0, y0) to (x1, y1) at z = 0.
void flatQuad(double x0, double y0, double x1, double y1);

// Frame index (0..27) of the walker sheet for an animation clock: the clock
// truncated, modulo 28, never negative.
int walkerFrame(double clock);

// Frame k of the walker sheet (16 columns, 2 rows) on the square from
// (-1, -1) to (1, 1).
void walkerQuad(int k);
