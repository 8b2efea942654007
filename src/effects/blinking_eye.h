#pragma once

#include "base/random.h"

// A flat round eye of radius 9 around the current origin: a black disc, a grey
// pupil of radius 2 whose centre wanders inside |x| <= 2.3, |y| <= 1.4, a grey
// and a black rim, and two black lids that always cover a band at the top and
// the bottom and sweep shut in short bursts. Everything moves with the phase x.
// Turns 2D texturing off and leaves the colour black. Takes one draw from
// `random` (its value is not used).
void blinkingEye(RandomGenerator& random, double x);
