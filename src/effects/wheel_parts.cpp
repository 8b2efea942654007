/*
 * Emits round wheel pieces in immediate mode. wheelVertex puts a point at a radius and angle and
 * derives its texture coordinate from that position. wheelFan and wheelRing feed it angles in
 * kRoundStep steps.
 */
#include "effects/wheel_parts.h"

#include "gl1/opengl.h"

#include <cmath>

#include "effects/figure_geometry.h"

namespace {

void wheelVertex(double radius, double angle, double texScale, double u0, double v0) {
    // Taking sin for x and cos for y puts angle 0 at +y and turns toward +x, which is clockwise.
    const double x = radius * std::sin(angle);
    const double y = radius * std::cos(angle);
    glTexCoord2d(texScale * x + u0, texScale * y + v0);
    glVertex3d(x, y, 0.0);
}

}  // namespace

void wheelFan(double startAngle, int first, int last, double radius, double texScale, double u0,
              double v0) {
    glBegin(GL_TRIANGLE_FAN);
    // The centre's coordinate is the formula's value at (0, 0), so the texture runs on without a
    // seam across the fan.
    glTexCoord2d(u0, v0);
    glVertex3d(0.0, 0.0, 0.0);
    for (int i = first; i <= last; ++i) {
        wheelVertex(radius, startAngle + i * kRoundStep, texScale, u0, v0);
    }
    glEnd();
}

void wheelRing(double inner, double outer, double texScale, double u0, double v0) {
    glBegin(GL_QUAD_STRIP);
    // j runs to 100 inclusive, so the last pair repeats the first and closes the ring.
    for (int j = 0; j <= 100; ++j) {
        wheelVertex(inner, j * kRoundStep, texScale, u0, v0);
        wheelVertex(outer, j * kRoundStep, texScale, u0, v0);
    }
    glEnd();
}
