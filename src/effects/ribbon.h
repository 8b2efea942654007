#pragma once

#include "base/path.h"

// Draws the stretch [from, to] of the control polygon as one quad strip in the
// current colour and texture state, offset sideways by `offset`. A halfWidth
// below 0.00001 takes the path's own widths.
void drawRibbon(const Path& path, double from, double to, double offset, double halfWidth);
