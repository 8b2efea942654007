#pragma once

#include "base/random.h"

// A tinted pulley of radius 10 around the current origin: a disc, six narrow
// white wedges turning four times as fast as the texture, a black rim, two
// tinted rings and a black hub, and two dashed belt lines at x = +-11.5 that run
// in opposite directions. `turn` drives every movement; `black` draws every
// part black.
//
// Turns the current matrix by 90 degrees about z and leaves it turned (callers
// push and pop). Uses the caller's texturing state for the disc, wedges and
// rings, then draws the belt untextured with line width 3 and leaves the colour
// black and 2D texturing on.
//
// Takes 22 draws from `random` in this order, black or not: the disc's tint
// (two), then per ring a tint (two), the ring's texture offset and its texture
// scale.
void drawDialWheel(RandomGenerator& random, double turn, bool black);
