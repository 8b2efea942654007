/*
 * Draws a random tint: red equals green, in [0.3, 0.8], and blue is 0.5 to 1.5 times that.
 */
#include "base/colour.h"

Rgb randomTint(RandomGenerator& g) {
    const double u1 = frand(g);
    const double u2 = frand(g);
    const double r = 0.3 + 0.5 * u1;
    const double b = (u2 + 0.5) * r;
    return Rgb{static_cast<float>(r), static_cast<float>(r), static_cast<float>(b)};
}
