#include "effects/crawler.h"

#include "gl1/opengl.h"

#include <cmath>

#include "effects/figure_geometry.h"
#include "effects/limb_pairs.h"
#include "render/draw_helpers.h"
#include "render/screen_quad.h"

namespace {

void drawHead(const Path& path, double position, bool showHead) {
    glColor3f(1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    enableBlending(Blend::darken);
    glPushMatrix();
    const Vec4 p = pathPoint(path, position + 1.0);
    glTranslated(p.x, p.y, 0.0);
    if (showHead) {
        glScaled(2.0, 2.0, 0.0);
        drawUnitSquare(0.0, 0.0, 1.0, 1.0);
    }
    glPopMatrix();
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glColor3f(0.0f, 0.0f, 0.0f);
}

void drawBody(const Path& path, double position, double stretch, double size) {
    glBegin(GL_QUAD_STRIP);
    for (int s = 0; s < 11.0 * size; ++s) {
        const double x = 0.02 * s;
        const Vec4 centre = pathPoint(path, position + 10.0 * stretch * x);
        const Vec4 ahead = pathPoint(path, position + 10.0 * stretch * (x + 0.02));
        const Vec4 side = sideOf(vecSub(ahead, centre));
        const float half = static_cast<float>(0.2 * bodyTaper(x) * bodyBulge(s, x));
        planeVertex(vecAdd(centre, vecScale(side, half)));
        planeVertex(vecSub(centre, vecScale(side, half)));
    }
    glEnd();
}

// The extra turns and leg shapes of the stations that carry legs; the right
// legs grow along -side.
constexpr LimbPair kLegPairs[] = {
    {4, -0.5, 0.5, 1.0f, -1.0f, 1.0, -1.0},
    {5, -0.2, 0.2, 0.7f, -0.7f, 0.1, -0.1},
    {6, 0.2, -0.2, 0.7f, -0.7f, -0.9, 0.9},
    {9, 0.8, -0.8, 1.0f, -1.0f, 0.0, 0.0},
};

}  // namespace

void drawCrawler(const Path& path, double position, double gate, double stretch, double size,
                 bool showHead) {
    if (gate < 0.0 || size < 0.000001) {
        return;
    }
    drawHead(path, position, showHead);
    drawBody(path, position, stretch, size);
    drawLimbPairs(path, position, size, kLegPairs,
                  LimbLayout{10.0 * stretch, 1.0f, 0.1f, 0.0f, 0.3});
}
