/*
 * Builds the ornament's path once with a turtle and draws it in layers: six untextured ribbons, an
 * untextured square at the root, two textured strokes, then thirty sprouts placed by the growth
 * value g. Every layer uses the translated frame except the square, which undoes the translation
 * inside its own push and pop.
 */
#include "effects/scroll_ornament.h"

#include <GL/gl.h>

#include <cmath>

#include "effects/leaf_trail.h"
#include "effects/ribbon.h"
#include "effects/stroke_ribbon.h"
#include "effects/turtle.h"
#include "render/draw_helpers.h"

namespace {

// Each round is 30 steps, turning right by 20 * pi/16 = 1.25 pi and left by 10 * pi/10 = pi, so
// each round ends an eighth of a turn further right. Eight rounds plus 5 steps give 245.
Path buildScrollPath() {
    Path path;
    Turtle turtle = startTurtle(path, makeVec(0.0f, 1.0f, 0.0f));
    for (int round = 0; round < 8; ++round) {
        turtleWalk(turtle, 20, -M_PI / 16.0);
        turtleWalk(turtle, 10, M_PI / 10.0);
    }
    turtleWalk(turtle, 5, -M_PI / 16.0);
    return path;
}

// max((g - 70) - 50 u, 0) where the test and the value each take a fresh u.
double shootStart(RandomGenerator& random, double g) {
    if ((g - 70.0) - 50.0 * frand(random) > 0.0) {
        return (g - 70.0) - 50.0 * frand(random);
    }
    return 0.0;
}

}  // namespace

const Path& scrollOrnamentPath() {
    // A function-local static: built on the first call and then shared by every later call.
    static const Path path = buildScrollPath();
    return path;
}

void scrollOrnament(RandomGenerator& random, double g) {
    const Path& path = scrollOrnamentPath();
    glTranslated(3.1, 20.4, 0.0);

    setDrawState({.texturing = Toggle::off});
    for (int i = 1; i <= 6; ++i) {
        frand(random);
        // Ribbon i is offset i units sideways with half width 0.5, so the six ribbons form
        // touching bands from 0.5 to 6.5. A `to` of path.count is clamped to the last point.
        drawRibbon(path, 0.0, path.count, i, 0.5);
    }

    setDrawState({.texturing = Toggle::off});
    glPushMatrix();
    // Undoing the ornament's translation centres the 23 by 23.2 square on the caller's origin.
    glTranslated(-3.1, -20.4, 0.0);
    glBegin(GL_QUADS);
    glVertex2f(-11.5f, -11.6f);
    glVertex2f(11.5f, -11.6f);
    glVertex2f(11.5f, 11.6f);
    glVertex2f(-11.5f, 11.6f);
    glEnd();
    glPopMatrix();

    setDrawState({.texturing = Toggle::on});
    glColor3f(0.0f, 0.0f, 0.0f);
    for (int j = 1; j <= 3; j += 2) {
        frand(random);
        // Stroke j = 1 shifts its texture by (0.1 g, 0.4 g) and j = 3 by (0.3 g, 0.4 g); the barbs
        // argument of -1 turns the teeth off.
        const Vec4 offset =
            makeVec(static_cast<float>(0.1 * g * j), static_cast<float>(0.4 * g), 0.0f);
        strokeRibbon(path, 0.0, path.count, offset, 0.05, j, 0.5, -1.0);
    }

    for (int shoot = 0; shoot < 30; ++shoot) {
        // shootStart returns 0 whenever its test fails, so that shoot starts at parameter 0.
        // Otherwise the start is scaled by (u + 6) * 0.5; for example, u = 0.5 gives 3.25.
        double s = shootStart(random, g);
        s = (frand(random) + 6.0) * s * 0.5;
        glPushMatrix();
        sproutTrail(path, s, 1.5, 1.0, 0.0);
        glPopMatrix();
    }
}
