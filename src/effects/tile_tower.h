#pragma once

#include "base/random.h"

// Towers of thin tiles cut from a texture atlas whose horizontal strips of
// height 0.1275 are tile designs (row 0 at the bottom). All three draw with the
// caller's bound texture.

// One tile: a quad from x = -1 to 1 and y = 0 to 1 (from -0.5 for row 3)
// showing atlas row `row`, inset by 0.01 from the strip's edges.
void drawAtlasTile(int row);

// k quarter-height tiles stacked from y = 0: a base (row 7), a collar (row 6),
// a plain shaft (row 0) and a cap (row 6). A tower of one tile is a cap.
// Current colour and texture state.
void drawTower(int k);

// A translucent band over a tower of height k whose texture scrolls with the
// time t. Sets alpha blending and turns it on, sets the colour, turns 2D
// texturing on, and turns blending off at the end. Takes five draws from
// `random`: two for the colour, three for the scroll directions and the scale.
void drawTowerGlint(RandomGenerator& random, int k, double t);
