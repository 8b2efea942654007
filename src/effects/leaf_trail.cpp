/*
 * Draws two figures that follow a path. leafTrail lays a darkening textured band, then a black
 * stem over it, then leaf pairs from leafStrip, all sampling stations 0.2 parameter units apart
 * from x through trailSample. drawShadowBand turns texturing and blending on and drawStem turns
 * them off, so the leaves inherit flat black. sproutTrail draws a body shaped like the crawler's,
 * with stations 7 * width * 0.02 apart, and passes kTwigPairs to drawLimbPairs with the same
 * stride so each twig roots on its station.
 */
#include "effects/leaf_trail.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "effects/figure_geometry.h"
#include "effects/limb_pairs.h"
#include "render/draw_helpers.h"

namespace {

// A sample of a trail: its point and the unit side vector of its step.
struct Sample {
    Vec4 point;
    Vec4 side;
};

// Station j lies at x + 0.2 j, and its side comes from the unit step to station j + 1, which is
// zero where the two samples coincide.
Sample trailSample(const Path& path, double x, int j) {
    const Vec4 p = pathPoint(path, x + 10.0 * (0.02 * j));
    const Vec4 next = pathPoint(path, x + 10.0 * (0.02 * (j + 1)));
    return Sample{p, sideOf(unitStep(p, next))};
}

void drawShadowBand(const Path& path, double x) {
    glColor3f(0.5f, 0.5f, 0.5f);
    setDrawState({.texturing = Toggle::on});
    enableBlending(Blend::darken);
    glBegin(GL_QUAD_STRIP);
    // 55 stations, j = 0..54, span 10.8 parameter units, a little beyond the stem's j = 0..49.
    for (int j = 0; j <= 54; ++j) {
        const Sample s = trailSample(path, x, j);
        // The grey is 2 sin(pi j / 50) clamped to [0, 1]: 0 at j = 0, 1 from j = 9 to 41, 0 again
        // at j = 50, and clamped to 0 for j = 51..54, where the sine is negative.
        const float grey =
            static_cast<float>(std::clamp(2.0 * std::sin(M_PI * 0.02 * j), 0.0, 1.0));
        glColor3f(grey, grey, grey);
        // v advances 0.02 per station and reaches 1 at j = 50; u is 0 on the -side edge and 1 on
        // the +side edge.
        glTexCoord2d(0.0, 0.02 * j);
        planeVertex(vecSub(s.point, vecScale(s.side, 2.0f)));
        glTexCoord2d(1.0, 0.02 * j);
        planeVertex(vecAdd(s.point, vecScale(s.side, 2.0f)));
    }
    glEnd();
}

void drawStem(const Path& path, double x) {
    setDrawState({.texturing = Toggle::off, .blending = Toggle::off});
    glColor3f(0.0f, 0.0f, 0.0f);
    glBegin(GL_QUAD_STRIP);
    for (int j = 0; j <= 49; ++j) {
        const Sample s = trailSample(path, x, j);
        // 48 * 0.02 j is the ripple bodyBulge gives stations 3-8, applied here along the whole
        // stem, so the half width is at most 0.5 * 1.1 = 0.55. Taper at x = 0.02 j over [0, 0.98]
        // narrows both ends, the tip from about j = 47.
        const double ripple = 1.0 + 0.1 * std::sin(48.0 * 0.02 * j);
        const float half = static_cast<float>(0.5 * bodyTaper(0.02 * j) * ripple);
        planeVertex(vecAdd(s.point, vecScale(s.side, half)));
        planeVertex(vecSub(s.point, vecScale(s.side, half)));
    }
    glEnd();
}

void drawLeaves(const Path& path, double x) {
    // Stations 0, 4, ..., 48 give thirteen pairs. Their roots sit at half width 0.5 * taper
    // without the ripple, so at j = 0, where the taper is 0, both roots are on the centre point.
    for (int j = 0; j <= 48; j += 4) {
        const Sample s = trailSample(path, x, j);
        const float half = 0.5f * bodyTaper(0.02 * j);
        const Vec4 leftBase = vecAdd(s.point, vecScale(s.side, half));
        const Vec4 rightBase = vecSub(s.point, vecScale(s.side, half));
        Vec4 left = s.side;
        Vec4 right = s.side;
        // The end pairs are longer (2.5 and 3.5 side lengths) and turned by about 1.13 rad,
        // swaying by 0.12 rad. The tip pair's turns have the opposite signs from the root pair's.
        if (j == 0) {
            left = turnedAboutZ(vecScale(left, 2.5f), 0.12 * std::sin(x / 2.0) - 1.13);
            right = turnedAboutZ(vecScale(right, 2.5f), 1.13 - 0.12 * std::sin(0.4 * x + 2.0));
        } else if (j == 48) {
            left = turnedAboutZ(vecScale(left, 3.5f), 1.13 + 0.12 * std::sin(x / 2.0 + 9.6));
            right = turnedAboutZ(vecScale(right, 3.5f), -1.13 - 0.12 * std::sin(0.4 * x + 11.6));
        } else {
            // Each pair rows on its own beat along the stem.
            const float grow = static_cast<float>(1.0 + 0.3 * std::sin(M_PI * 0.02 * j));
            left = vecScale(turnedAboutZ(left, 0.5 * std::sin(0.9 * j + 1.3 * x)), grow);
            right = vecScale(turnedAboutZ(right, -0.5 * std::sin(0.9 * j + 2.0 + 1.3 * x)), grow);
        }
        leafStrip(leftBase, left, 1.0);
        // The right leaf grows along -side and curls with bend -1, so it stands out on the other
        // side and curls the opposite way.
        leafStrip(rightBase, vecScale(right, -1.0f), -1.0);
    }
}

// The body is 0.7 times as wide as a crawler's, matching its 0.7-scaled twigs.
constexpr double kSproutHalfWidth = 0.14;

constexpr LimbPair kTwigPairs[] = {
    {.station = 3, .left = {-0.1, 1.0f, 1.0}, .right = {0.5, 1.0f, -1.0}},
    {.station = 5, .left = {-0.2, 0.7f, 0.1}, .right = {0.2, 0.7f, -0.1}},
    {.station = 7, .left = {0.2, 0.7f, -0.9}, .right = {-0.2, 0.7f, 0.9}},
    {.station = 9, .left = {1.3, 0.7f, 1.5}, .right = {-0.8, -0.7f, 1.5}},
};

void drawSproutBody(const Path& path, double position, double width, double alpha) {
    glBegin(GL_QUAD_STRIP);
    // As in the crawler's body, stations run while i < 11 * alpha, so alpha 1 gives eleven, and
    // each side is taken from the step to the next station.
    for (int i = 0; i < 11.0 * alpha; ++i) {
        const double x = 0.02 * i;
        const Vec4 centre = pathPoint(path, position + 7.0 * width * x);
        const Vec4 ahead = pathPoint(path, position + 7.0 * width * 0.02 * (i + 1));
        const Vec4 side = sideOf(vecSub(ahead, centre));
        const float half = static_cast<float>(kSproutHalfWidth * bodyTaper(x) * bodyBulge(i, x));
        planeVertex(vecAdd(centre, vecScale(side, half)));
        planeVertex(vecSub(centre, vecScale(side, half)));
    }
    glEnd();
}

}  // namespace

void leafStrip(const Vec4& base, const Vec4& direction, double bend) {
    curlingStrip(base, direction, bend, 0.1f, 0.1f, 0.0);
}

void leafTrail(const Path& path, double x) {
    drawShadowBand(path, x);
    drawStem(path, x);
    drawLeaves(path, x);
}

void sproutTrail(const Path& path, double position, double width, double alpha, double curl) {
    if (alpha < 0.000001) {
        return;
    }
    glColor3f(0.0f, 0.0f, 0.0f);
    setDrawState({.texturing = Toggle::off, .blending = Toggle::off});
    drawSproutBody(path, position, width, alpha);
    // shift is curl / 0.7 units of a side vector scaled to 0.7, so the twig roots move sideways by
    // exactly curl; for example, curl 0.14 gives a shift of 0.2 * 0.7 = 0.14.
    drawLimbPairs(path, position, alpha, kTwigPairs,
                  LimbLayout{.stride = 7.0 * width,
                             .sideScale = 0.7f,
                             .rootOffset = 0.07f,
                             .shift = static_cast<float>(curl / 0.7),
                             .swing = 0.6});
}
