/*
 * Builds arm lines by turtle walks of straight runs and curls, then paints them with paintStrands
 * and may add dial wheels. Within each call the draws from `random` follow a fixed order: the
 * line's draws, then the strands', then the wheels' and lids'. Changing the order of these calls
 * shifts every later value. growingWheelArm and shortWheelArm set their wheels at the point
 * reached after the first two straight runs. wheelArm sets its wheel at the line's end.
 */
#include "effects/wheel_arm.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "effects/dial_wheel.h"
#include "effects/stroke_ribbon.h"
#include "render/draw_helpers.h"

namespace {

constexpr double kCurlTurn = 0.46076692252650303;

Turtle startArm(Path& line) {
    return startTurtle(line, makeVec(1.0f, 0.0f, 0.0f));
}

// This chooses the grey formula of the six inner strands.
enum class StrandGreys { wheelArm, growing };

// Eight strokes side by side at laterals -2 .. 1.5, over [from, count].
void paintStrands(RandomGenerator& random, const Path& line, double from, double phase,
                  StrandGreys greys, bool black) {
    for (int j = -4; j <= 3; ++j) {
        const bool outer = j == -4 || j == 3;
        // u is drawn even for the two outer strands, which stay black, so each strand takes
        // exactly two draws.
        const double u = frand(random);
        double g = 0.0;
        if (!outer) {
            // For u = 0.5, wheelArm gives 0.45 and the growing arms give 0.4225. The square
            // darkens low draws and passes 1 once u exceeds about 0.77.
            g = greys == StrandGreys::wheelArm ? 0.9 * u : (1.3 * u) * (1.3 * u);
        }
        if (black) {
            glColor3f(0.0f, 0.0f, 0.0f);
        } else {
            // Blue is scaled by 1 + 0.07j, from 0.79g at j = -3 to 1.14g at j = 2. This gives a
            // slight blue drift across the band.
            glColor3d(g, g, g * (1.0 + 0.07 * j));
        }
        if (j == 1) {
            setDrawState({.texturing = Toggle::off});
        } else {
            setDrawState({.texturing = Toggle::on});
        }
        const Vec4 offset =
            makeVec(static_cast<float>(0.2 * phase * j), static_cast<float>(-0.05 * phase), 0.0f);
        const double texScale = 1.3 * (0.3 * frand(random) + 0.1);
        // Strands are 0.5 apart with half-width 0.25, so neighbours meet edge to edge. A barbs
        // value of -1 draws no teeth.
        strokeRibbon(line, from, line.count, offset, texScale, 0.5 * j, 0.25, -1.0);
    }
}

int curlLength(RandomGenerator& random) {
    return 26 + showRand(random) % 2;
}

// Two lids over a rim of radius 9, reaching L * 1.6 radians from the top and
// the bottom, that blink in short bursts.
void drawPairLids(RandomGenerator& random, double phase) {
    // The product of three sines at unrelated rates is large only when all three are large at
    // once. So the clamped value stays near 0 most of the time and rises toward 1 in brief bursts.
    const double burst = std::clamp(
        std::fabs(std::sin(0.26 * phase) * std::sin(0.4 * phase) * std::sin(0.54 * phase) * 1.5),
        0.0, 1.0);
    // This draw is discarded; it is the lids' one draw.
    frand(random);
    // reach lies in [0.5, 1.5]. The fourth power keeps it near 0.5 except close to a burst's peak.
    const double reach = std::pow(burst, 4.0) + 0.5;
    if (!(reach > 0.00005)) {
        return;
    }
    glColor3f(0.0f, 0.0f, 0.0f);
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= 100; ++i) {
        const double b = i * reach * 0.016022122533307946;
        // Each pair of vertices is a chord of the rim, from angle b on one side of the top to 1.2b
        // on the other. The strip therefore fills the part of the disc above its last chord, and
        // it widens as reach grows.
        glVertex3d(9.0 * std::sin(b), 9.0 * std::cos(b), 0.0);
        glVertex3d(9.0 * std::sin(-1.2 * b), 9.0 * std::cos(-1.2 * b), 0.0);
    }
    glEnd();
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= 100; ++i) {
        const double b = i * reach * 0.016022122533307946;
        // cos(π - b) = -cos b, so this lid mirrors the top one across the x axis.
        glVertex3d(9.0 * std::sin(b), 9.0 * std::cos(M_PI - b), 0.0);
        glVertex3d(9.0 * std::sin(-1.2 * b), 9.0 * std::cos(-(M_PI - 1.2 * b)), 0.0);
    }
    glEnd();
}

}  // namespace

void straightRun(Turtle& turtle) {
    turtleWalk(turtle, 5, 0.0);
}

void curlRun(Turtle& turtle, int n, double k) {
    turtleWalk(turtle, std::max(n, 0), k * kCurlTurn);
}

Vec4 buildWheelArmLine(RandomGenerator& random, double phase, Path& line) {
    Turtle turtle = startArm(line);
    // Two runs take ten unit steps along +x and end at (10, 0).
    straightRun(turtle);
    straightRun(turtle);
    for (int i = 0; i < 5; ++i) {
        const int n = showRand(random) % 5 + 25;
        curlRun(turtle, n, 1.0 + 0.065 * std::sin(i + phase / 2.0));
        showRand(random);
        int runs = 0;
        // The first check always passes, since 1 < 2. After five runs none can pass, since the
        // largest value is 5. So there are 2 to 5 runs, each followed by one draw.
        do {
            straightRun(turtle);
            ++runs;
        } while (runs < showRand(random) % 4 + 2);
    }
    // This is the last point appended, so the wheel sits on the line's end.
    return turtle.position;
}

void wheelArm(RandomGenerator& random, double phase, bool black, Path& line) {
    const Vec4 end = buildWheelArmLine(random, phase, line);
    paintStrands(random, line, 0.0, phase, StrandGreys::wheelArm, black);

    glPushMatrix();
    // The wheel is centred on the line's end, turned 45 degrees and shrunk to 0.4. The push and
    // pop leave the caller's matrix as it was.
    glTranslated(end.x, end.y, 0.0);
    glRotated(45.0, 0.0, 0.0, 1.0);
    glScaled(0.4, 0.4, 0.4);
    drawDialWheel(random, 5.0 * phase, black);
    glPopMatrix();
    // Texturing is set on after the wheel, whatever the wheel left.
    setDrawState({.texturing = Toggle::on});
}

void growingWheelArm(RandomGenerator& random, double phase, bool withWheel, double grow,
                     Path& line) {
    Turtle turtle = startArm(line);
    straightRun(turtle);
    straightRun(turtle);
    const Vec4 wheelPlace = turtle.position;
    for (int i = 0; i < 6; ++i) {
        // k lies in [0.96, 1.10], so the curls tighten and loosen slightly with the phase.
        const double k = 1.03 + 0.07 * std::sin(i + phase / 2.0);
        curlRun(turtle, curlLength(random), k);
        straightRun(turtle);
        straightRun(turtle);
        straightRun(turtle);
        // The last segment ends with a second curl, giving seven curls and seven curlLength draws.
        if (i == 5) {
            curlRun(turtle, curlLength(random), k);
        }
    }
    paintStrands(random, line, grow * line.count, phase, StrandGreys::growing, false);

    if (withWheel) {
        glPushMatrix();
        glTranslated(wheelPlace.x, wheelPlace.y, 0.0);
        glScaled(0.5, 0.5, 0.5);
        drawDialWheel(random, -0.06 * phase, false);
        // The second wheel shares the first one's centre. It is rotated half a turn and scaled by
        // a further 0.5, so it is a quarter size, and it turns the other way.
        glRotated(180.0, 0.0, 0.0, 1.0);
        glScaled(0.5, 0.5, 0.5);
        drawDialWheel(random, 0.06 * phase, false);
        // This brings the scale back to 0.5, so the lids' rim of radius 9 lands at 4.5 units.
        glScaled(2.0, 2.0, 2.0);
        // The depth test is left off after the pop, because popping the matrix restores no enable
        // state.
        setDrawState({.depthTest = Toggle::off});
        drawPairLids(random, phase);
        glPopMatrix();
    }
    setDrawState({.texturing = Toggle::on});
}

void shortWheelArm(RandomGenerator& random, double phase, bool withWheel, Path& line) {
    Turtle turtle = startArm(line);
    straightRun(turtle);
    straightRun(turtle);
    const Vec4 wheelPlace = turtle.position;
    for (int i = 0; i < 4; ++i) {
        straightRun(turtle);
        straightRun(turtle);
        straightRun(turtle);
        // Each of the four segments is three straight runs followed by one curl, so the line ends
        // in a curl.
        curlRun(turtle, curlLength(random), 1.03 + 0.07 * std::sin(i + phase / 2.0));
    }
    paintStrands(random, line, 0.0, phase, StrandGreys::growing, false);

    if (withWheel) {
        glPushMatrix();
        glTranslated(wheelPlace.x, wheelPlace.y, 0.0);
        glScaled(0.4, 0.4, 0.5);
        drawDialWheel(random, phase, false);
        glPopMatrix();
    }
    setDrawState({.texturing = Toggle::on});
}
