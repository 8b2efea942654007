/*
 * Shared geometry for figures that follow paths: it samples a path, builds unit side and step
 * vectors in the z = 0 plane, supplies width profiles for segmented bodies, and draws a curling
 * quad strip by rotating a heading step by step.
 */
#include "effects/figure_geometry.h"

#include "gl1/opengl.h"

#include <algorithm>
#include <cmath>

Vec4 pathPoint(const Path& path, double s) {
    Vec4 out = makeVec(0.0f, 0.0f, 0.0f);
    evaluatePath(path, static_cast<float>(s), out);
    return out;
}

Vec4 sideOf(const Vec4& direction) {
    // Crossing with +z turns a direction a quarter turn clockwise in the plane; for example, (1,
    // 0, 0) gives (0, -1, 0).
    Vec4 side = vecCross(direction, makeVec(0.0f, 0.0f, 1.0f));
    return vecNormalize(side);
}

Vec4 unitStep(const Vec4& a, const Vec4& b) {
    Vec4 d = vecSub(b, a);
    return vecNormalize(d);
}

float bodyTaper(double x) {
    // 5 sin(pi x) reaches 1 once sin(pi x) >= 0.2, from about x = 0.064. Below that, the 0.3 power
    // lifts small values; for example, x = 0.02 gives 0.314^0.3, about 0.71.
    const double c = std::clamp(5.0 * std::sin(M_PI * x), 0.0, 1.0);
    return std::pow(static_cast<float>(c), 0.3f);
}

Vec4 turnedAboutZ(Vec4 v, double angle) {
    rotateEuler(v, 0.0, 0.0, angle);
    return v;
}

void planeVertex(const Vec4& p) {
    glVertex3f(p.x, p.y, 0.0f);
}

double bodyBulge(int s, double x) {
    // Stations 0-2 give 2, stations 3-8 ripple by up to 0.1 around 1, station 10 gives 1, and 9 or
    // anything above 10 gives 1.5.
    if (s < 3) {
        return 2.0;
    }
    if (s <= 8) {
        return 1.0 + 0.1 * std::sin(48.0 * x);
    }
    return s == 10 ? 1.0 : 1.5;
}

void curlingStrip(const Vec4& base, const Vec4& direction, double bend, float spacing,
                  float halfWidth, double kink) {
    Vec4 heading = direction;
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i < 9; ++i) {
        // The turn is applied before pair 0 as well, so even the first pair leans. The kink is
        // added once, at i = 4, and bends every pair after it.
        heading = turnedAboutZ(heading, -0.04 * bend);
        if (i == 4 && kink != 0.0) {
            heading = turnedAboutZ(heading, -kink * bend);
        }
        // Rotation keeps the heading's length, so pair i sits spacing * i direction lengths out;
        // the last pair sits at 8 * spacing, 0.8 for a spacing of 0.1.
        const Vec4 spine = vecAdd(base, vecScale(heading, spacing * i));
        const Vec4 side = vecScale(sideOf(heading), halfWidth);
        planeVertex(vecAdd(spine, side));
        planeVertex(vecSub(spine, side));
    }
    glEnd();
}
