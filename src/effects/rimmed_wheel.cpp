/*
 * Draws the cart wheel after a quarter turn about z: a disc, six wedges, then the rings of kRim
 * from the inside out. Random draws are taken in fixed positions, several of them discarded, so
 * the generator advances by the same amount whatever `black` is.
 */
#include "effects/rimmed_wheel.h"

#include <GL/gl.h>

#include "base/colour.h"
#include "effects/wheel_parts.h"
#include "render/draw_helpers.h"

namespace {

struct RimRing {
    double inner, outer;
    bool white;
};
// Bands alternate black and white from radius 8 to 17; only entries with white set can be drawn
// white.
constexpr RimRing kRim[] = {{8, 9, false}, {9, 10, true}, {10, 15, false}, {15, 17, true}};

}  // namespace

void drawRimmedWheel(RandomGenerator& random, double turn, bool black) {
    glRotated(90.0, 0.0, 0.0, 1.0);
    randomTint(random);
    glColor3f(1.0f, 1.0f, 1.0f);
    wheelFan(0.0, 0, 100, 10.0, 0.2, turn, turn);

    glColor3f(0.0f, 0.0f, 0.0f);
    for (int k = 0; k < 6; ++k) {
        wheelFan(4.0 * turn + 1.02 * k, 0, 7, 10.0, 0.1, turn, turn);
    }

    for (const RimRing& ring : kRim) {
        frand(random);
        const float grey = ring.white && !black ? 1.0f : 0.0f;
        glColor3f(grey, grey, grey);
        const double u = frand(random);
        const double texScale = 0.1 * (frand(random) + 1.0);
        // As on the dial wheel's rings, u slides by -0.3 * turn and v by a per-ring rate of 0.5 *
        // u - 0.3 times turn.
        wheelRing(ring.inner, ring.outer, texScale, -0.3 * turn, (0.5 * u - 0.3) * turn);
    }
    setDrawState({.texturing = Toggle::on});
}
