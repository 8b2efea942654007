#pragma once

#include <span>

#include "base/path.h"
#include "base/vec4.h"

// One limb's extra turn, its length (a negative length grows it along
// -side) and how much it curls.
struct Limb {
    double turn;
    float length;
    double bend;
};

// The limbs of one station of a figure that carries a pair of them (a
// crawler's legs, a sprout's twigs).
struct LimbPair {
    int station;
    Limb left;
    Limb right;
};

// How a figure's limbs sit on its path.
struct LimbLayout {
    double stride;     // path parameter per unit of station position (0.02 per station)
    float sideScale;   // the length of the side vector the limbs grow from
    float rootOffset;  // how far from the spine the roots sit, at full taper, in side units
    float shift;       // the whole pair's offset along the side, in side units
    double swing;      // the amplitude of the limbs' rowing, in radians
};

// Narrow leaf strips for the listed stations from 2 up to 10 * growth, rowing
// with `position`; nothing unless 10 * growth > 2. The last pair listed for a
// station wins. Current colour and texture state.
void drawLimbPairs(const Path& path, double position, double growth,
                   std::span<const LimbPair> pairs, const LimbLayout& layout);

// A thin leg: a quad strip of nine pairs 0.1 wide along `direction` from
// `base`, the direction turning by -0.04 * bend before every pair (and by a
// further -0.12 * bend before the fifth), so that the strip curls. About 1.1
// times as long as the direction. Current colour and texture state.
void narrowLeafStrip(const Vec4& base, const Vec4& direction, double bend);
