// The opening layer of the first half: the painted backdrop, the strands and
// creatures of the first minute, the red contour drawing, the scissors at the
// top of the world and the swarm. Drawn in order with the depth test off, so
// later elements paint over earlier ones.
#include "gl1/opengl.h"

#include <algorithm>
#include <cmath>

#include "base/counts.h"
#include "base/curves.h"
#include "base/path.h"
#include "effects/crawler.h"
#include "effects/figure_geometry.h"
#include "effects/leaf_trail.h"
#include "effects/scroll_ornament.h"
#include "effects/tendril.h"
#include "render/draw_helpers.h"
#include "render/screen_quad.h"
#include "show/first_half.h"
#include "show/resource_map.h"

namespace {

void backdrop();
void strandRows(const SceneFrame& f);
void strandTriplets(const SceneFrame& f);
void blueShape(const SceneFrame& f);
void whiteShape(const SceneFrame& f);
void panels();
void verticalStripes(const SceneFrame& f);
void horizontalStripes(const SceneFrame& f);
void shapePair(const SceneFrame& f);
void waterLine(const SceneFrame& f);
void lowerBlackShapes(const SceneFrame& f);
void scrollOrnaments(const SceneFrame& f);
void scissors(const SceneFrame& f);
void tallStrands(const SceneFrame& f);
void strandCrawlers(const SceneFrame& f);
void earlyBlackShapes(const SceneFrame& f);
void card(const SceneFrame& f);
void redShapes(const SceneFrame& f);
void redContours(const SceneFrame& f);
void blobSpots(const SceneFrame& f);
void tendrils(const SceneFrame& f);
void swarm(const SceneFrame& f);
void titleCard(const SceneFrame& f);

}  // namespace

// The elements in drawing order, with the show times they are seen at.
void drawOpeningLayer(const SceneFrame& f) {
    glPushMatrix();
    beginLayer(f.context);
    markElement(f.context, "opening 1 backdrop");
    backdrop();  // always
    markElement(f.context, "opening 2 strand rows");
    strandRows(f);  // 39 to 64 s
    markElement(f.context, "opening 3 strand triplets");
    strandTriplets(f);  // 33 to 52 s
    markElement(f.context, "opening 4 blue shape");
    blueShape(f);  // 45 to 76 s
    markElement(f.context, "opening 5 white shape");
    whiteShape(f);  // until 42 s
    markElement(f.context, "opening 6 panels");
    panels();  // always
    markElement(f.context, "opening 7 vertical stripes");
    verticalStripes(f);  // always
    markElement(f.context, "opening 8 horizontal stripes");
    horizontalStripes(f);  // always
    markElement(f.context, "opening 9 shape pair");
    shapePair(f);  // 47 to 85 s
    markElement(f.context, "opening 10 water line");
    waterLine(f);  // from 72 s
    markElement(f.context, "opening 11 lower black shapes");
    lowerBlackShapes(f);  // until 45 s
    markElement(f.context, "opening 12 scroll ornaments");
    scrollOrnaments(f);  // from 115 s
    markElement(f.context, "opening 13 scissors");
    scissors(f);  // from 125 s
    markElement(f.context, "opening 14 tall strands");
    tallStrands(f);  // 15 to 52 s
    markElement(f.context, "opening 15 strand crawlers");
    strandCrawlers(f);  // on the tall strands
    markElement(f.context, "opening 16 early black shapes");
    earlyBlackShapes(f);  // until 40 s
    markElement(f.context, "opening 17 card");
    card(f);  // 6 to 36 s
    markElement(f.context, "opening 18-19 red shapes");
    redShapes(f);  // until 35.78 s; always
    markElement(f.context, "opening 20 red contours");
    redContours(f);  // 14 to 29 s
    markElement(f.context, "opening 21 blob spots");
    blobSpots(f);  // until 33 s
    markElement(f.context, "opening 22 tendrils");
    tendrils(f);  // 2 to 26 s
    markElement(f.context, "opening 23 swarm");
    swarm(f);  // until 95 s
    markElement(f.context, "opening 24 title card");
    titleCard(f);  // 26 to 46 s
    glPopMatrix();
    markElement(f.context, nullptr);
}

namespace {

void shape(GLuint list, double x, double y, double z, double angle, double scale) {
    drawShape(list, x, y, z, angle, scale, scale);
}

void backdrop() {
    glColor3f(0.0f, 0.3f, 0.5f);
    shape(kLobeRingShape, 0, 300, 0, -130, 100);
}

// Three strands a row on strandPaths[30 + n], growing from 40 s, the rows
// coming and going with their envelope; the music skips shimmer them.
void strandRows(const SceneFrame& f) {
    glPushMatrix();
    glTranslated(0, 240, 10);
    glColor3f(1.0f, 1.0f, 1.0f);
    showSeed(f.random, 423444);
    const double rows = 9.0 * (frameRamp(f, 39, 0.5) - frameRamp(f, 61, 0.3));
    const double skip = 20.0 * f.treble - 3.0;
    const double width = 0.45 + 0.5 * f.bass;
    for (int n = 0; n < rows; ++n) {
        const Path& path = f.show.paths.strandPaths[30 + n];
        for (int lateral = -3; lateral <= -1; ++lateral) {
            skipDraws(f.random, skip);
            const double growth = 400.0 * jitterRamp([&] {
                                      return (f.t - 40.0 - 8.0 * frand(f.random) - 0.3 * n) * 0.07;
                                  });
            drawRibbon(path, 0.0, growth, lateral, width);
        }
    }
    glPopMatrix();
}

void strandTriplets(const SceneFrame& f) {
    glPushMatrix();
    glTranslated(0, 260, 10);
    glColor3f(1.0f, 1.0f, 1.0f);
    const double rows = 9.0 * (frameRamp(f, 33, 1) - frameRamp(f, 50, 0.5));
    const auto& strands = f.show.paths.strandPaths;
    for (int i = 0; i < rows; ++i) {
        drawRibbon(strands[20 + i], 0.0, 80.0 * frameRamp(f, 28 + 0.3 * i, 0.18), 0.0, 0.0);
        const double late = 80.0 * frameRamp(f, 33 + 0.3 * i, 0.12);
        drawRibbon(strands[70 + i], 0.0, late, 0.0, 0.0);
        drawRibbon(strands[120 + i], 0.0, late, 0.0, 0.0);
    }
    glPopMatrix();
}

void panels() {
    glPushMatrix();
    glTranslated(0, 406, 0);
    glColor3f(0.0f, 0.3f, 0.5f);
    drawFlatRect(-100, 0, 100, 100);
    glColor3f(0.2f, 0.2f, 0.2f);
    // The horizontal stripes paint over 243 to 443 of this panel opaquely and
    // nothing drawn between reaches there: only its two ends are drawn, each
    // reaching a unit under the stripes so that no sample falls between.
    drawFlatRect(-100, 100, 100, 244);
    drawFlatRect(-100, 442, 100, 445);
    glPopMatrix();
}

// Ten stripes, each tinted by one draw of the running generator: they carry
// on from whatever the strand rows left in it.
void verticalStripes(const SceneFrame& f) {
    glPushMatrix();
    glTranslated(0, 406, 0);
    for (int b = 0; b < 10; ++b) {
        const double u = frand(f.random) + 0.5;
        glColor3d(u * 0.4, u * 0.3, u * 0.2);
        drawFlatRect(20.0 * b - 100, 445, 20.0 * b - 80, 1445);
    }
    glPopMatrix();
}

void horizontalStripes(const SceneFrame& f) {
    glPushMatrix();
    glTranslated(0, 204, 0);
    for (int b = 0; b < 10; ++b) {
        const double u = frand(f.random) + 0.5;
        glColor3d(u * 0.14, u * 0.2, u * 0.2);
        drawFlatRect(-100, 445 + 20.0 * b, 100, 465 + 20.0 * b);
    }
    glPopMatrix();
}

double waterHeight(double x, double t) {
    return 5.0 * std::sin(0.15 * x + 0.8 * t) * std::sin(2.0 * t + 0.1 * x) *
           std::sin(0.23 * x + 1.2 * t);
}

void waterLine(const SceneFrame& f) {
    if (!(f.t > 72)) {
        return;
    }
    glPushMatrix();
    glTranslated(0, 406, 0);
    glColor3f(0.0f, 0.3f, 0.5f);
    glBegin(GL_QUAD_STRIP);
    for (int x = -100; x < 100; ++x) {
        glVertex3d(x, 100.0, 0.0);
        glVertex3d(x, 110.0 + waterHeight(x, f.t), 0.0);
    }
    glEnd();
    glColor3f(0.1f, 0.45f, 0.75f);
    glBegin(GL_QUAD_STRIP);
    for (int x = -100; x < 100; ++x) {
        const double h = waterHeight(x, f.t);
        glVertex3d(x, 110.0 + h, 0.0);
        glVertex3d(x, 111.0 + h, 0.0);
    }
    glEnd();
    glPopMatrix();
}

struct Ornament {
    double x, y, scale, angle;
    float r, g, b;
};

void scrollOrnamentAt(const SceneFrame& f, const Ornament& o) {
    glPushMatrix();
    setDrawState({.texturing = Toggle::on, .blending = Toggle::off});
    bindSlot(f, TextureSlot::blob);
    glColor3f(o.r, o.g, o.b);
    glTranslated(o.x, o.y, 0);
    glScaled(o.scale, o.scale, o.scale);
    glRotated(o.angle, 0, 0, 1);
    scrollOrnament(f.random, f.t);
    glPopMatrix();
}

void scrollOrnaments(const SceneFrame& f) {
    const double t = f.t;
    const double rise = 12.4 * std::max(0.0, (t - 126.2) * 1.2);
    if (t > 115) {
        scrollOrnamentAt(f, {-60, 890, 1.8, 204 - 3 * t, 0.2f, 0.2f, 0.2f});
    }
    if (t > 119) {
        scrollOrnamentAt(f, {46, 950, 2.8, -3 * t, 0.2f, 0.2f, 0.2f});
    }
    if (t > 127.16) {
        scrollOrnamentAt(f, {10, rise + 815.4, 1.0, 10 * t, 0.5f, 0.4f, 0.15f});
    }
    if (t > 126.76) {
        scrollOrnamentAt(f, {11.6, rise + 817, 1.0, 10 * t, 1.0f, 0.8f, 0.3f});
    }
}

void blade(const SceneFrame& f, TextureSlot slot, double angle) {
    glPushMatrix();
    bindSlot(f, slot);
    drawQuad(angle, 60, 60);
    glPopMatrix();
}

// The scissors snip along y = 940 with the step clock; the black mask behind
// them stays put in the world and jumps left with every snip.
void scissors(const SceneFrame& f) {
    if (!(f.t > 125)) {
        return;
    }
    showSeed(f.random, 423423);
    const double s = f.show.stepPhase - 69.0;
    const double x = 190.0 - 15.0 * (s - 117.0);
    glPushMatrix();
    glTranslated(x, 940, 0);
    glDisable(GL_DEPTH_TEST);
    const double cut = s - 120.0;
    double g = cut - std::trunc(cut);
    if (g > 0.6) {
        g = 0.6 - 5.0 * (g - 0.6);
    }
    const double opening = 30.0 * clampUnit(g);

    setDrawState({.texturing = Toggle::off, .blending = Toggle::off});
    glPushMatrix();
    glTranslated(7 - x, 0, 0);
    glTranslated(182.8 - 15.6 * std::trunc(cut + 0.28), 99.4, 0);
    glColor3f(0.0f, 0.0f, 0.0f);
    drawFlatRect(-100, -100, 300, 200);
    glPopMatrix();

    setDrawState({.texturing = Toggle::on, .blend = Blend::alpha});
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    blade(f, TextureSlot::scissorBladeLeft, 90 - opening);
    blade(f, TextureSlot::scissorBladeRight, 90 + opening);
    texturing(false);
    glPopMatrix();
}

double tallStrandRows(const SceneFrame& f) {
    return 15.0 * (frameRamp(f, 15, 0.2) - frameRamp(f, 49, 0.3));
}

void tallStrands(const SceneFrame& f) {
    setDrawState({.texturing = Toggle::off, .depthTest = Toggle::off});
    glColor3f(1.0f, 1.0f, 1.0f);
    const double rows = tallStrandRows(f);
    for (int i = 0; i < rows; ++i) {
        glPushMatrix();
        glTranslated(0, 0, 15);
        drawRibbon(f.show.paths.strandPaths[i], 0.0, 250.0 * frameRamp(f, 8 + 0.8 * i, 0.03), 0.0,
                   0.0);
        glPopMatrix();
    }
}

void strandCrawlers(const SceneFrame& f) {
    glPushMatrix();
    bindSlot(f, TextureSlot::blob);
    showSeed(f.random, 42344234);
    glTranslated(0, 0, 15);
    const double rows = tallStrandRows(f);
    for (int pass = 0; pass < 20; ++pass) {
        for (int i = 0; i < rows; ++i) {
            const double u1 = frand(f.random);
            const double u2 = frand(f.random);
            const double p = (1.0 + 0.3 * u2) * 7.0 * std::max(0.0, 20.0 * u1 + f.t - 30.0);
            drawCrawler(f.show.paths.strandPaths[i], p, p / 7.0, 1.1, 1.0, true);
        }
    }
    glPopMatrix();
}

void earlyBlackShapes(const SceneFrame& f) {
    const double t = f.t;
    glColor3f(0.0f, 0.0f, 0.0f);
    if (t < 33) {
        shape(kLobeRingShape, 0, 0, 0, 10, 70);
    }
    if (t < 33.5) {
        shape(kLobeRingShape, 0, 40, 0, 138, 110);
    }
    if (t < 20) {
        shape(kLobeRingShape, 24, -64, 0, -198, 40);
    }
    if (t > 5 && t < 40) {
        shape(kLobeRingShape, 0, 88, 0, -160, 30);
    }
}

void card(const SceneFrame& f) {
    glPushMatrix();
    setDrawState({.texturing = Toggle::on, .blend = Blend::multiply});
    glColor3f(1.0f, 1.0f, 1.0f);
    bindSlot(f, TextureSlot::pixelCard);
    glTranslated(-5.2, 50, 3);
    if (f.t > 6 && f.t < 36) {
        drawQuad(20, 30, 30);
    }
    glPopMatrix();  // The red shapes and contour lines that follow carry no texture
    // coordinates: left on, texturing would tint them all with the one texel
    // of the card at whatever coordinate was issued last.
    texturing(false);
}

// The two red shapes print over what lies below; this one is scaled before it
// is turned.
void redShapes(const SceneFrame& f) {
    enableBlending(Blend::multiply);
    glColor3f(0.7f, 0.0f, 0.0f);
    if (f.t > 2 && f.t < 35.78) {
        glPushMatrix();
        glTranslated(14, 20, 0);
        glScaled(80, 80, 0);
        glRotated(62.2, 0, 0, 1);
        glCallList(kBoughShape);
        glPopMatrix();
    }
    glDisable(GL_BLEND);

    enableBlending(Blend::multiply);
    glColor3f(0.3f, 0.0f, 0.0f);
    shape(kLobeRingShape, 0, 116, 0, 30, 80);
    glDisable(GL_BLEND);
}

// The logo's outlines drawn line by line from 14 s, each line running out
// from its start, all gone by 29 s.
void redContours(const SceneFrame& f) {
    const auto& contours = f.show.paths.contourPaths;
    glColor3f(0.7f, 0.0f, 0.0f);
    glLineWidth(lineWidthFor(f.context.viewWidth, 450.0));
    const double shown =
        static_cast<double>(contours.size()) * (frameRamp(f, 14, 1) - frameRamp(f, 28, 1));
    for (int a = 0; a < shown && a < static_cast<int>(contours.size()); ++a) {
        const Path& contour = contours[a];
        const double points = frameRamp(f, 15.2 + 0.15 * a, 0.44) * contour.count;
        glBegin(GL_LINE_STRIP);
        for (int p = 0; p < points && p < static_cast<int>(contour.points.size()); ++p) {
            const Vec4& v = contour.points[p];
            glVertex3d(1.7 * 0.12 * v.x + 19.4, 0.12 * v.y + 40.2, 0.0);
        }
        glEnd();
    }
}

void blobSpots(const SceneFrame& f) {
    const double spots = 14.0 * (1.0 - frameRamp(f, 32, 1));
    setDrawState({.texturing = Toggle::on, .blend = Blend::darken});
    bindSlot(f, TextureSlot::blob);
    showSeed(f.random, 231236);
    for (int j = 0; j < spots; ++j) {
        glColor3f(0.6f, 0.5f, 0.5f);
        const double u1 = frand(f.random);
        const double u2 = frand(f.random);
        glPushMatrix();
        glTranslated(200 * u2 - 100, 200 * u1 - 100, 0);
        drawQuad(0, 40, 40);
        glPopMatrix();
    }
}

void tendrils(const SceneFrame& f) {
    const double rows = 20.0 * (frameRamp(f, 2, 1) - frameRamp(f, 25, 1));
    for (int i = 0; i < rows; ++i) {
        const double u = frand(f.random);
        glColor3f(0.0f, 0.0f, 0.0f);
        glPushMatrix();
        glTranslated(0, 0, 20);
        drawTendril(f.show.paths.tendrilPaths[i], (1.0 + 0.02 * u) * f.t * 7.0);
        glPopMatrix();
    }
}

// Two hundred creatures, each on its own swarm path, placed by where the long
// wander path has got to; a few trail leaves between 7 and 32 s.
void swarm(const SceneFrame& f) {
    if (!(f.t < 95)) {
        return;
    }
    const double t = f.t;
    const ShowPaths& paths = f.show.paths;
    const double lateSize = frameRamp(f, 7, 0.3) - frameRamp(f, 30, 0.3);
    showSeed(f.random, 234234);
    for (int a = 0; a < 200; ++a) {
        double v = 1.0 + 0.02 * frand(f.random);
        const double clock = a < 70 ? std::max(0.0, t + 5.0) : std::max(0.0, t - 10.0);
        if (a > 70) {
            v *= 1.5;
        }
        if (a > 180) {
            v *= 0.8;
        }
        const double w = frand(f.random);
        const Vec4 p = pathPoint(paths.wanderPath, 7.0 * clock * v + 80.0 * w);
        const double q = p.x - 80.0 * w;
        bindSlot(f, TextureSlot::blob);
        const double size = a < 71 ? 1.0 : lateSize;
        const double stretch = a < 31 ? 1.7 : (a < 181 ? 1.3 : 1.0);
        drawCrawler(paths.swarmPaths[a], q, q / 7.0, stretch, size, true);

        const double w2 = frand(f.random);
        const double trailSpeed = (0.9 * w2 + 0.1) * v * 0.7;
        bindSlot(f, TextureSlot::gradient);
        if (t > 7 && t < 32 && a > 131 && a < 154) {
            leafTrail(paths.swarmPaths[a], 7.0 * t * trailSpeed);
        }
        glColor3f(0.7f, 0.0f, 0.0f);
    }
}

void titleCard(const SceneFrame& f) {
    if (!(f.t > 26 && f.t < 46)) {
        return;
    }
    glPushMatrix();
    setDrawState({.texturing = Toggle::on, .blend = Blend::add});
    bindSlot(f, TextureSlot::titleCard);
    const double b = easeCurve(1.0, 1.0);
    glColor3d(b, b, b);
    glTranslated(-21.89, 161.6, 15);
    drawQuad(0, 16, 16);
    glPopMatrix();
}

// 4: a blue shape while the strand rows grow.
void blueShape(const SceneFrame& f) {
    if (f.t > 45 && f.t < 76) {
        glColor3f(0.0f, 0.3f, 0.5f);
        shape(kFeatherShape, 0, 400, 0, -130, 150);
    }
}

// 5: a white shape over the start.
void whiteShape(const SceneFrame& f) {
    if (f.t < 42) {
        glColor3f(1.0f, 1.0f, 1.0f);
        shape(kFeatherShape, 0, 0, 20, -52, 150);
    }
}

// 9: a black shape and a blue one over the stripes.
void shapePair(const SceneFrame& f) {
    if (f.t > 47 && f.t < 85) {
        glColor3f(0.0f, 0.0f, 0.0f);
        shape(kLobeRingShape, 0, 340, 0, 39, 90);
        glColor3f(0.1f, 0.42f, 0.7f);
        shape(kLobeRingShape, 0, 420, 0, -117, 100);
    }
}

// 11: three black shapes low in the world.
void lowerBlackShapes(const SceneFrame& f) {
    if (f.t < 45) {
        glColor3f(0.0f, 0.0f, 0.0f);
        shape(kFeatherShape, -50, -80, 10, 0, 100);
        shape(kFeatherShape, 90, 30, 10, 160, 120);
        shape(kFeatherShape, -50, 33.7, 10, 110, 70);
    }
}

}  // namespace
