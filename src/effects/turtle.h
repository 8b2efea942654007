#pragma once

#include "base/path.h"
#include "base/vec4.h"

// A turtle that walks in the plane and appends every position it reaches to a
// path: the lines of the ornaments, gadgets and arms are built this way.
struct Turtle {
    Path* path = nullptr;
    Vec4 position;
    Vec4 heading;
};

// Empties `buffer` (keeping its storage, so a buffer reused every frame stops
// allocating) and puts a turtle at the origin facing `heading`.
Turtle startTurtle(Path& buffer, const Vec4& heading);

// `steps` times: turn the heading about z by `turn` radians (no turn when 0),
// move by heading * stride and append the new position.
void turtleWalk(Turtle& turtle, int steps, double turn, float stride = 1.0f);
