#pragma once

#include "base/path.h"
#include "base/random.h"
#include "effects/turtle.h"

// Lines of straight runs and tight curls painted as striped bands of eight
// strokes, with dial wheels set on them. The turtle starts at the origin facing
// +x in unit steps; every call builds its line afresh in `line`, a buffer the
// caller keeps (so that drawing allocates nothing once its size has been
// reached) and whose contents it overwrites. All three draw with the current
// matrix and the caller's bound texture, set their own colours, and leave 2D
// texturing on.

// Five unit steps along the heading.
void straightRun(Turtle& turtle);
// n steps (none when n <= 0), each first turning the heading by
// k * 0.46076692252650303 radians; about 13.6 steps make a full circle.
void curlRun(Turtle& turtle, int n, double k);

// The line of `wheelArm`: ten steps along +x, then five segments each a curl of
// 25 to 29 steps and two to five straight runs. Draws from `random`: per
// segment one for the curl's length, one unused, then one after every straight
// run to decide whether another follows. Returns the end of the line.
Vec4 buildWheelArmLine(RandomGenerator& random, double phase, Path& line);

// The full arm: its line painted as eight strands (the outer two black, the
// others random greys; the strand at lateral 0.5 untextured), the texture
// crawling with the phase, and a dial wheel turning with 5 * phase at the end
// of the line. With `black` every strand and the wheel are black, while the
// texturing of the strands still alternates. Draws from `random`: the line's,
// two per strand (grey, texture scale), then the wheel's 22.
void wheelArm(RandomGenerator& random, double phase, bool black, Path& line);

// A longer line of six curls drawn only from `grow` (a fraction of its points)
// to its end, so that repeated calls with a falling `grow` make it grow. With
// `withWheel`, a pair of small dial wheels at (10, 0) turning against each
// other, under two black lids that blink with the phase; this turns the depth
// test off. Draws from `random`: one per curl (seven), two per strand, then
// with the wheel 22 per dial wheel and one for the lids.
void growingWheelArm(RandomGenerator& random, double phase, bool withWheel, double grow,
                     Path& line);

// A short line of four curls, each after three straight runs, with an
// optional dial wheel turning with the phase at (10, 0). Draws from `random`:
// one per curl, two per strand, then 22 for the wheel.
void shortWheelArm(RandomGenerator& random, double phase, bool withWheel, Path& line);
