#pragma once

#include "base/path.h"

// A black band along 36 parameter units of `path` from x, 150 quads long,
// half a unit wide at its ends, almost one unit in between, with a fine ripple
// in its width. Turns blending and 2D texturing off and leaves the colour
// black. Draws no random values.
void drawTendril(const Path& path, double x);
