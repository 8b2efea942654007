#pragma once

#include "base/random.h"

// The cart wheel: a white disc of radius 10, six black wedges turning four
// times as fast as the texture, and a rim of black and white rings out to
// radius 17, without a belt. `black` turns the white rings black; the disc stays
// white and the wedges black.
//
// Turns the current matrix by 90 degrees about z and leaves it turned (callers
// push and pop). Uses the caller's texturing state, then turns 2D texturing on.
// Takes 14 draws from `random`: a tint for the disc that is not used (two),
// then per ring one unused draw, its texture offset and its texture scale.
void drawRimmedWheel(RandomGenerator& random, double turn, bool black);
