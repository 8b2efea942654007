/*
 * Draws an animated eye in the z = 0 plane from flat GL primitives, each later part painted over
 * the earlier ones: a black disc, a pupil placed by pupilPlace, two rings, then the lids from
 * drawLids. Every moving part is a closed-form function of the phase x, so the same x always gives
 * the same picture; the random generator is only advanced, never read.
 */
#include "effects/blinking_eye.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "effects/figure_geometry.h"
#include "render/draw_helpers.h"

namespace {

void ringVertex(double radius, double angle) {
    glVertex3d(radius * std::sin(angle), radius * std::cos(angle), 0.0);
}

void fan(double cx, double cy, double radius) {
    glBegin(GL_TRIANGLE_FAN);
    glVertex3d(cx, cy, 0.0);
    // 101 vertices at steps of kRoundStep run from angle 0 to 2 pi, so the last rim vertex repeats
    // the first and closes the fan.
    for (int i = 0; i <= 100; ++i) {
        const double a = i * kRoundStep;
        glVertex3d(cx + radius * std::sin(a), cy + radius * std::cos(a), 0.0);
    }
    glEnd();
}

void ring(double inner, double outer) {
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= 100; ++i) {
        ringVertex(inner, i * kRoundStep);
        ringVertex(outer, i * kRoundStep);
    }
    glEnd();
}

struct PupilPlace {
    double x;
    double y;
};

PupilPlace pupilPlace(double x) {
    // Each factor is clamped to [-1, 1], so m = f^3 stays in [-1, 1] and the pupil's x in [-2.3,
    // 2.3]. The seventh power of s keeps y near 0 unless |s| nears 1, so the pupil mostly moves
    // sideways.
    const double c = std::clamp(2.0 * std::sin(3.0 * x), -1.0, 1.0);
    const double o = std::clamp(1.3 * std::cos(1.1 * x), -1.0, 1.0);
    const double f = std::clamp(c + std::sin(2.3 * x), -1.0, 1.0);
    const double s = std::sin(1.32 * x);
    const double h = s * s * s * s * s * s * s;
    const double m = f * f * f;
    return PupilPlace{2.3 * m, 1.4 * h * o};
}

void drawLids(RandomGenerator& random, double x) {
    const double burst = std::clamp(
        std::fabs(std::sin(5.4 * x) * std::sin(2.6 * x) * std::sin(4.0 * x) * 1.5), 0.0, 1.0);
    frand(random);
    // burst lies in [0, 1], so reach runs from 0.57 to 1.57; for example, burst 0.5 gives 0.5^6 +
    // 0.57, about 0.586. The 0.57 floor keeps a band of each lid drawn at all times.
    const double reach = std::pow(burst, 6.0) + 0.57;
    // reach is at least 0.57 for finite x, so this negated test only returns when reach is NaN.
    if (!(reach > 0.00005)) {
        return;
    }
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= 100; ++i) {
        const double b = i * reach * 0.016022122533307946;
        glVertex3d(6.0 * std::sin(2.3 * b), 6.0 * std::cos(b), 0.0);
        glVertex3d(9.0 * std::sin(-b), 9.0 * std::cos(b), 0.0);
    }
    glEnd();
    // The second lid uses cos(pi - b) = -cos(b), so it grows from the bottom where the first grows
    // from the top.
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= 100; ++i) {
        const double b = i * reach * 0.016022122533307946;
        glVertex3d(6.0 * std::sin(b), 6.0 * std::cos(M_PI - b), 0.0);
        glVertex3d(9.0 * std::sin(-b), 9.0 * std::cos(M_PI - b), 0.0);
    }
    glEnd();
}

}  // namespace

void blinkingEye(RandomGenerator& random, double x) {
    setDrawState({.texturing = Toggle::off});
    glColor3f(0.0f, 0.0f, 0.0f);
    fan(0.0, 0.0, 5.0);

    const PupilPlace pupil = pupilPlace(x);
    glColor3f(0.7f, 0.7f, 0.7f);
    fan(pupil.x, pupil.y, 2.0);
    ring(5.0, 7.0);

    glColor3f(0.0f, 0.0f, 0.0f);
    ring(6.0, 9.0);
    drawLids(random, x);
}
