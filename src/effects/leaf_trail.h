#pragma once

#include "base/path.h"
#include "base/vec4.h"

// Living marks that ride along a path at a moving position. None of them
// draws random values.

// A small curved blade: a quad strip of nine pairs 0.2 wide along `direction`
// from `base`, the direction turning by -0.04 * bend before every pair, so the
// leaf curls (bend 0 gives a straight blade). About 0.8 times as long as the
// direction. Current colour and texture state.
void leafStrip(const Vec4& base, const Vec4& direction, double bend);

// Eleven parameter units of `path` from x: a soft band 4 wide printed with the
// bound texture in darken blending, a black tapered stem up to 1 wide, and
// thirteen pairs of black leaves that fan backwards at the start, stand out
// along the stem, form a large pair at the tip and sway as x advances.
// Sets the colour, enables and then disables 2D texturing and blending, and
// leaves the blend function at darken and the colour black.
void leafTrail(const Path& path, double x);

// A black tapering shoot along `path` from `position`, 7 * width * 0.2
// parameter units long, with curling twigs at stations 3, 5, 7 and 9 that all
// lean to one side; `curl` shifts the twigs' roots sideways and `alpha` sets
// how much of the shoot grows (all of it at 1). With alpha below 0.000001
// nothing is drawn and no state changes; otherwise the colour is left black,
// blending and texturing off.
void sproutTrail(const Path& path, double position, double width, double alpha, double curl);
