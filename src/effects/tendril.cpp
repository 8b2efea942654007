/*
 * Sweeps a quad strip along the path: each of 150 samples puts one vertex either side of the path,
 * across the direction to the next sample, at a half-width that tapers near both ends and ripples
 * along the way.
 */
#include "effects/tendril.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "effects/figure_geometry.h"
#include "render/draw_helpers.h"

void drawTendril(const Path& path, double x) {
    setDrawState({.texturing = Toggle::off, .blending = Toggle::off});
    glColor3f(0.0f, 0.0f, 0.0f);
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i < 150; ++i) {
        const double c = i / 150.0;
        const double c2 = (i + 1) / 150.0;
        const Vec4 p = pathPoint(path, x + 36.0 * c);
        const Vec4 p2 = pathPoint(path, x + 36.0 * c2);
        const Vec4 side = sideOf(unitStep(p, p2));
        // At c = 0 the clamp gives 0 and the width is 0.5. From i = 10 (c ≈ 0.067, 5 sin ≈ 1.04)
        // it clamps to 1. The last sample is c = 149/150, where the width is back to about 0.55.
        const double width = (std::clamp(5.0 * std::sin(M_PI * c), 0.0, 1.0) + 1.0) / 2.0;
        const double ripple = 1.0 + 0.1 * std::sin(75.0 * c);
        const float half = static_cast<float>(0.98 * width * ripple);
        planeVertex(vecAdd(p, vecScale(side, half)));
        planeVertex(vecSub(p, vecScale(side, half)));
    }
    glEnd();
}
