#pragma once

#include "base/path.h"
#include "base/random.h"

// A looping, curling line of 245 points walked by a turtle from the origin
// heading up: eight rounds of twenty steps turning right by pi/16 and ten
// turning left by pi/10, then five more right turns. The line is the same for
// every call; it is built once and shared.
const Path& scrollOrnamentPath();

// Draws the ornament as six untextured ribbons in the current colour, a square
// at its root, two black textured strokes whose texture drifts with the growth
// value g, and thirty black shoots that sit at the root until g passes 70 and
// then set off along the line one by one.
//
// Translates the current matrix by (3.1, 20.4) and leaves it so (callers push
// and pop). Leaves the colour black and blending and 2D texturing off.
//
// Takes from `random`, in order: one draw before each of the six ribbons, one
// before each of the two strokes, then per shoot one draw for its start test,
// one more for its start when the test passes, and one for its speed.
void scrollOrnament(RandomGenerator& random, double g);
