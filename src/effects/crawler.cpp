/*
 * Draws the crawler on a path in three passes in the caller's matrix: a textured head, a black
 * quad-strip body whose stations sample the path, and leg pairs from drawLimbPairs using
 * kLegPairs. drawHead ends by turning texturing and blending off and setting black, so the body
 * and legs that follow are flat black without changing any state themselves.
 */
#include "effects/crawler.h"

#include <GL/gl.h>

#include <cmath>

#include "effects/figure_geometry.h"
#include "effects/limb_pairs.h"
#include "render/draw_helpers.h"
#include "render/screen_quad.h"

namespace {

void drawHead(const Path& path, double position, bool showHead) {
    glColor3f(1.0f, 1.0f, 1.0f);
    setDrawState({.texturing = Toggle::on});
    enableBlending(Blend::darken);
    glPushMatrix();
    // The head sits one parameter unit past position, inside the body's span, and is drawn first
    // so the body is painted over it.
    const Vec4 p = pathPoint(path, position + 1.0);
    glTranslated(p.x, p.y, 0.0);
    if (showHead) {
        // The z scale of 0 flattens the square onto the plane. When showHead is false, only the
        // texture and blending state change.
        glScaled(2.0, 2.0, 0.0);
        drawUnitSquare(0.0, 0.0, 1.0, 1.0);
    }
    glPopMatrix();
    setDrawState({.texturing = Toggle::off, .blending = Toggle::off});
    glColor3f(0.0f, 0.0f, 0.0f);
}

void drawBody(const Path& path, double position, double stretch, double size) {
    glBegin(GL_QUAD_STRIP);
    // Stations run while s < 11 * size: size 1 gives s = 0..10, eleven stations, and size 0.5
    // gives s = 0..5.
    for (int s = 0; s < 11.0 * size; ++s) {
        const double x = 0.02 * s;
        const Vec4 centre = pathPoint(path, position + 10.0 * stretch * x);
        const Vec4 ahead = pathPoint(path, position + 10.0 * stretch * (x + 0.02));
        const Vec4 side = sideOf(vecSub(ahead, centre));
        // The half width is 0.2 * taper * bulge. Station 0 has taper 0, so the body starts at a
        // point. Station 1 gives 0.2 * 0.71 * 2, about 0.28.
        const float half = static_cast<float>(0.2 * bodyTaper(x) * bodyBulge(s, x));
        planeVertex(vecAdd(centre, vecScale(side, half)));
        planeVertex(vecSub(centre, vecScale(side, half)));
    }
    glEnd();
}

// The extra turns and leg shapes of the stations that carry legs; the right
// legs grow along -side.
constexpr LimbPair kLegPairs[] = {
    {.station = 4, .left = {-0.5, 1.0f, 1.0}, .right = {0.5, -1.0f, -1.0}},
    {.station = 5, .left = {-0.2, 0.7f, 0.1}, .right = {0.2, -0.7f, -0.1}},
    {.station = 6, .left = {0.2, 0.7f, -0.9}, .right = {-0.2, -0.7f, 0.9}},
    {.station = 9, .left = {0.8, 1.0f, 0.0}, .right = {-0.8, -1.0f, 0.0}},
};

}  // namespace

void drawCrawler(const Path& path, double position, double gate, double stretch, double size,
                 bool showHead) {
    // A negative gate or a vanishing size returns before any GL call, so nothing at all changes.
    if (gate < 0.0 || size < 0.000001) {
        return;
    }
    drawHead(path, position, showHead);
    drawBody(path, position, stretch, size);
    // A stride of 10 * stretch matches drawBody's station spacing, so each leg roots on its own
    // station.
    drawLimbPairs(path, position, size, kLegPairs,
                  LimbLayout{.stride = 10.0 * stretch,
                             .sideScale = 1.0f,
                             .rootOffset = 0.1f,
                             .shift = 0.0f,
                             .swing = 0.3});
}
