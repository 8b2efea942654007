#include "effects/figure_geometry.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

Vec4 pathPoint(const Path& path, double s) {
    Vec4 out = makeVec(0.0f, 0.0f, 0.0f);
    evaluatePath(path, static_cast<float>(s), out);
    return out;
}

Vec4 sideOf(const Vec4& direction) {
    Vec4 side = vecCross(direction, makeVec(0.0f, 0.0f, 1.0f));
    return vecNormalize(side);
}

Vec4 unitStep(const Vec4& a, const Vec4& b) {
    Vec4 d = vecSub(b, a);
    return vecNormalize(d);
}

float bodyTaper(double x) {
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
