/*
 * Draws the dial wheel as layers painted back to front after a quarter turn about z: a disc, six
 * wedges, five rings, then a dashed belt. The generator is shared by drawDisc and then drawRings
 * in that fixed order. Every ring takes its tint and texture draws even when drawn black, so the
 * number of draws does not depend on `black`.
 */
#include "effects/dial_wheel.h"

#include <GL/gl.h>

#include <cmath>

#include "base/colour.h"
#include "effects/wheel_parts.h"
#include "render/draw_helpers.h"

namespace {

// The tint, or black where the wheel is drawn black.
void tintOrBlack(const Rgb& c, bool black) {
    if (black) {
        glColor3f(0.0f, 0.0f, 0.0f);
    } else {
        glColor3f(c.r, c.g, c.b);
    }
}

void drawDisc(RandomGenerator& random, double turn, bool black) {
    tintOrBlack(randomTint(random), black);
    wheelFan(0.0, 0, 100, 10.0, 0.2, turn, turn);
}

void drawSpokes(double turn, bool black) {
    const float grey = black ? 0.0f : 1.0f;
    glColor3f(grey, grey, grey);
    for (int k = 0; k < 6; ++k) {
        // Wedge starts are 1.02 radians apart and all shift by 4 * turn, while the texture
        // arguments move with turn alone.
        wheelFan(4.0 * turn + 1.02 * k, 0, 6, 10.0, 0.1, turn, turn);
    }
}

void drawRings(RandomGenerator& random, double turn, bool black) {
    for (int r = 0; r < 5; ++r) {
        const Rgb tint = randomTint(random);
        // Rings 0, 3 and 4 are always black, so only rings 1 and 2 can show their tint. Each ring
        // still draws a tint, which keeps the random sequence fixed.
        tintOrBlack(tint, black || r == 0 || r == 3 || r == 4);
        const double u3 = frand(random);
        const double u0 = -0.3 * turn;
        const double v0 = (0.5 * u3 - 0.3) * turn;
        const double texScale = 0.1 * (frand(random) + 1.0);
        const bool hub = r == 4;
        // Rings 0 to 3 span radii 8-9, 9-10, 10-11 and 11-12; ring 4 is the hub from 1 to 2.
        const double inner = hub ? 1.0 : r + 8.0;
        const double outer = hub ? 2.0 : r + 9.0;
        wheelRing(inner, outer, texScale, u0, v0);
    }
}

// Dashes 3.2 long every 4 units over 600 units, sliding with the turn.
void drawBelt(double turn) {
    setDrawState({.texturing = Toggle::off});
    glColor3f(0.0f, 0.0f, 0.0f);
    glLineWidth(3.0f);
    // fmod keeps the sign of its argument, so both offsets lie in (-1, 1) with opposite signs, and
    // the two belts slide in opposite directions.
    const double right = std::fmod(-4.0 * turn, 1.0);
    const double left = std::fmod(4.0 * turn, 1.0);
    glBegin(GL_LINES);
    for (int i = 0; i < 150; ++i) {
        glVertex3d(11.5, 4.0 * (i + right), 0.0);
        glVertex3d(11.5, 4.0 * (i + right + 0.8), 0.0);
        glVertex3d(-11.5, 4.0 * (i + left), 0.0);
        glVertex3d(-11.5, 4.0 * (i + left + 0.8), 0.0);
    }
    glEnd();
    // Texturing is switched back on for what the caller draws next, while the colour stays black.
    setDrawState({.texturing = Toggle::on});
}

}  // namespace

void drawDialWheel(RandomGenerator& random, double turn, bool black) {
    glRotated(90.0, 0.0, 0.0, 1.0);
    drawDisc(random, turn, black);
    drawSpokes(turn, black);
    drawRings(random, turn, black);
    drawBelt(turn);
}
