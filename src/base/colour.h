#pragma once

#include "base/random.h"

struct Rgb {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
};

// Two draws: r = 0.3 + 0.5 u1, colour (r, r, (u2 + 0.5) r).
Rgb randomTint(RandomGenerator& g);
