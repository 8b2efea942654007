// The opening layer of the first half: the painted backdrop, the strands and
// creatures of the first minute, the red contour drawing, the scissors at the
// top of the world and the swarm. Drawn in order with the depth test off, so
// later elements paint over earlier ones.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "base/colour.h"
#include "base/counts.h"
#include "base/curves.h"
#include "base/path.h"
#include "effects/crawler.h"
#include "effects/figure_geometry.h"
#include "effects/leaf_trail.h"
#include "effects/ribbon.h"
#include "effects/scroll_ornament.h"
#include "effects/tendril.h"
#include "render/draw_helpers.h"
#include "render/screen_quad.h"
#include "show/first_half.h"
#include "show/resource_map.h"

namespace {

void shape(GLuint list, double x, double y, double z, double angle, double scale) {
    drawShape(list, x, y, z, angle, scale, scale);
}

void backdrop(const SceneFrame&) {
    glColor3f(0.0f, 0.3f, 0.5f);
    shape(kLobeRingShape, 0, 300, 0, -130, 100);
}

// Three strands a row on strandPaths[30 + n], growing from 40 s, the rows
// coming and going with their envelope (39 to about 64 s); the music skips
// shimmer them.
void strandRows(const SceneFrame& frame) {
    glPushMatrix();
    glTranslated(0, 240, 10);
    glColor3f(1.0f, 1.0f, 1.0f);
    showSeed(frame.random, 423444);
    const double rows = 9.0 * (frameRamp(frame, 39, 0.5) - frameRamp(frame, 61, 0.3));
    const double skip = 20.0 * frame.treble - 3.0;
    const double width = 0.45 + 0.5 * frame.bass;
    for (int n = 0; n < rows; ++n) {
        const Path& path = frame.show.paths.strandPaths[30 + n];
        for (int lateral = -3; lateral <= -1; ++lateral) {
            skipDraws(frame.random, skip);
            const double growth =
                400.0 * jitterRamp([&] {
                    return (frame.t - 40.0 - 8.0 * frand(frame.random) - 0.3 * n) * 0.07;
                });
            drawRibbon(path, 0.0, growth, lateral, width);
        }
    }
    glPopMatrix();
}

// Strands in threes, their rows coming and going from 33 to 52 s.
void strandTriplets(const SceneFrame& frame) {
    glPushMatrix();
    glTranslated(0, 260, 10);
    glColor3f(1.0f, 1.0f, 1.0f);
    const double rows = 9.0 * (frameRamp(frame, 33, 1) - frameRamp(frame, 50, 0.5));
    const auto& strands = frame.show.paths.strandPaths;
    for (int i = 0; i < rows; ++i) {
        drawRibbon(strands[20 + i], 0.0, 80.0 * frameRamp(frame, 28 + 0.3 * i, 0.18), 0.0, 0.0);
        const double late = 80.0 * frameRamp(frame, 33 + 0.3 * i, 0.12);
        drawRibbon(strands[70 + i], 0.0, late, 0.0, 0.0);
        drawRibbon(strands[120 + i], 0.0, late, 0.0, 0.0);
    }
    glPopMatrix();
}

// A blue shape while the strand rows grow.
void blueShape(const SceneFrame&) {
    glColor3f(0.0f, 0.3f, 0.5f);
    shape(kFeatherShape, 0, 400, 0, -130, 150);
}

// A white shape over the start.
void whiteShape(const SceneFrame&) {
    glColor3f(1.0f, 1.0f, 1.0f);
    shape(kFeatherShape, 0, 0, 20, -52, 150);
}

void panels(const SceneFrame&) {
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
void verticalStripes(const SceneFrame& frame) {
    glPushMatrix();
    glTranslated(0, 406, 0);
    for (int b = 0; b < 10; ++b) {
        const double u = frand(frame.random) + 0.5;
        glColor3d(u * 0.4, u * 0.3, u * 0.2);
        drawFlatRect(20.0 * b - 100, 445, 20.0 * b - 80, 1445);
    }
    glPopMatrix();
}

void horizontalStripes(const SceneFrame& frame) {
    glPushMatrix();
    glTranslated(0, 204, 0);
    for (int b = 0; b < 10; ++b) {
        const double u = frand(frame.random) + 0.5;
        glColor3d(u * 0.14, u * 0.2, u * 0.2);
        drawFlatRect(-100, 445 + 20.0 * b, 100, 465 + 20.0 * b);
    }
    glPopMatrix();
}

// A black shape and a blue one over the stripes.
void shapePair(const SceneFrame&) {
    glColor3f(0.0f, 0.0f, 0.0f);
    shape(kLobeRingShape, 0, 340, 0, 39, 90);
    glColor3f(0.1f, 0.42f, 0.7f);
    shape(kLobeRingShape, 0, 420, 0, -117, 100);
}

double waterHeight(double x, double t) {
    return 5.0 * std::sin(0.15 * x + 0.8 * t) * std::sin(2.0 * t + 0.1 * x) *
           std::sin(0.23 * x + 1.2 * t);
}

void waterLine(const SceneFrame& frame) {
    glPushMatrix();
    glTranslated(0, 406, 0);
    glColor3f(0.0f, 0.3f, 0.5f);
    glBegin(GL_QUAD_STRIP);
    for (int x = -100; x < 100; ++x) {
        glVertex3d(x, 100.0, 0.0);
        glVertex3d(x, 110.0 + waterHeight(x, frame.t), 0.0);
    }
    glEnd();
    glColor3f(0.1f, 0.45f, 0.75f);
    glBegin(GL_QUAD_STRIP);
    for (int x = -100; x < 100; ++x) {
        const double h = waterHeight(x, frame.t);
        glVertex3d(x, 110.0 + h, 0.0);
        glVertex3d(x, 111.0 + h, 0.0);
    }
    glEnd();
    glPopMatrix();
}

// Three black shapes low in the world.
void lowerBlackShapes(const SceneFrame&) {
    glColor3f(0.0f, 0.0f, 0.0f);
    shape(kFeatherShape, -50, -80, 10, 0, 100);
    shape(kFeatherShape, 90, 30, 10, 160, 120);
    shape(kFeatherShape, -50, 33.7, 10, 110, 70);
}

// Where a scroll ornament stands, how it is turned and its colour.
struct OrnamentPlace {
    double x, y;
    double scale;
    double angle;
    Rgb colour;
};

void scrollOrnamentAt(const SceneFrame& frame, const OrnamentPlace& o) {
    glPushMatrix();
    setDrawState({.texturing = Toggle::on, .blending = Toggle::off});
    bindSlot(frame, TextureSlot::blob);
    glColor3f(o.colour.r, o.colour.g, o.colour.b);
    glTranslated(o.x, o.y, 0);
    glScaled(o.scale, o.scale, o.scale);
    glRotated(o.angle, 0, 0, 1);
    scrollOrnament(frame.random, frame.t);
    glPopMatrix();
}

void scrollOrnaments(const SceneFrame& frame) {
    const double t = frame.t;
    const double rise = 12.4 * std::max(0.0, (t - 126.2) * 1.2);
    const Rgb grey{0.2f, 0.2f, 0.2f};
    scrollOrnamentAt(frame,
                     {.x = -60, .y = 890, .scale = 1.8, .angle = 204 - 3 * t, .colour = grey});
    if (t > 119) {
        scrollOrnamentAt(frame, {.x = 46, .y = 950, .scale = 2.8, .angle = -3 * t, .colour = grey});
    }
    if (t > 127.16) {
        scrollOrnamentAt(frame, {.x = 10,
                                 .y = rise + 815.4,
                                 .scale = 1.0,
                                 .angle = 10 * t,
                                 .colour = {0.5f, 0.4f, 0.15f}});
    }
    if (t > 126.76) {
        scrollOrnamentAt(frame, {.x = 11.6,
                                 .y = rise + 817,
                                 .scale = 1.0,
                                 .angle = 10 * t,
                                 .colour = {1.0f, 0.8f, 0.3f}});
    }
}

void blade(const SceneFrame& frame, TextureSlot slot, double angle) {
    glPushMatrix();
    bindSlot(frame, slot);
    drawQuad(angle, 60, 60);
    glPopMatrix();
}

// The scissors snip along y = 940 with the step clock; the black mask behind
// them stays put in the world and jumps left with every snip.
void scissors(const SceneFrame& frame) {
    showSeed(frame.random, 423423);
    const double s = frame.show.clock.stepPhase - 69.0;
    const double x = 190.0 - 15.0 * (s - 117.0);
    glPushMatrix();
    glTranslated(x, 940, 0);
    setDrawState({.depthTest = Toggle::off});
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
    blade(frame, TextureSlot::scissorBladeLeft, 90 - opening);
    blade(frame, TextureSlot::scissorBladeRight, 90 + opening);
    setDrawState({.texturing = Toggle::off});
    glPopMatrix();
}

double tallStrandRows(const SceneFrame& frame) {
    return 15.0 * (frameRamp(frame, 15, 0.2) - frameRamp(frame, 49, 0.3));
}

// Rows of tall strands from 15 to about 52 s, growing up their paths.
void tallStrands(const SceneFrame& frame) {
    setDrawState({.texturing = Toggle::off, .depthTest = Toggle::off});
    glColor3f(1.0f, 1.0f, 1.0f);
    const double rows = tallStrandRows(frame);
    for (int i = 0; i < rows; ++i) {
        glPushMatrix();
        glTranslated(0, 0, 15);
        drawRibbon(frame.show.paths.strandPaths[i], 0.0,
                   250.0 * frameRamp(frame, 8 + 0.8 * i, 0.03), 0.0, 0.0);
        glPopMatrix();
    }
}

// Crawlers on the tall strands, as many rows as they have.
void strandCrawlers(const SceneFrame& frame) {
    glPushMatrix();
    bindSlot(frame, TextureSlot::blob);
    showSeed(frame.random, 42344234);
    glTranslated(0, 0, 15);
    const double rows = tallStrandRows(frame);
    for (int pass = 0; pass < 20; ++pass) {
        for (int i = 0; i < rows; ++i) {
            const double u1 = frand(frame.random);
            const double u2 = frand(frame.random);
            const double p = (1.0 + 0.3 * u2) * 7.0 * std::max(0.0, 20.0 * u1 + frame.t - 30.0);
            drawCrawler(frame.show.paths.strandPaths[i], p, p / 7.0, 1.1, 1.0, true);
        }
    }
    glPopMatrix();
}

// Four black shapes over the start, gone one by one; the last shows from 5 s.
void earlyBlackShapes(const SceneFrame& frame) {
    const double t = frame.t;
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
    if (t > 5) {
        shape(kLobeRingShape, 0, 88, 0, -160, 30);
    }
}

// A card printed into the picture. Its state is set every frame: the
// elements after it draw with it.
void card(const SceneFrame& frame) {
    glPushMatrix();
    setDrawState({.texturing = Toggle::on, .blend = Blend::multiply});
    glColor3f(1.0f, 1.0f, 1.0f);
    bindSlot(frame, TextureSlot::pixelCard);
    glTranslated(-5.2, 50, 3);
    if (frame.t > 6 && frame.t < 36) {
        drawQuad(20, 30, 30);
    }
    glPopMatrix();
    // The red shapes and contour lines that follow carry no texture
    // coordinates: left on, texturing would tint them all with the one texel
    // of the card at whatever coordinate was issued last.
    setDrawState({.texturing = Toggle::off});
}

// The two red shapes print over what lies below; the first, there only at
// the start, is scaled before it is turned.
void redShapes(const SceneFrame& frame) {
    enableBlending(Blend::multiply);
    glColor3f(0.7f, 0.0f, 0.0f);
    if (frame.t > 2 && frame.t < 35.78) {
        glPushMatrix();
        glTranslated(14, 20, 0);
        glScaled(80, 80, 0);
        glRotated(62.2, 0, 0, 1);
        glCallList(kBoughShape);
        glPopMatrix();
    }
    setDrawState({.blending = Toggle::off});

    enableBlending(Blend::multiply);
    glColor3f(0.3f, 0.0f, 0.0f);
    shape(kLobeRingShape, 0, 116, 0, 30, 80);
    setDrawState({.blending = Toggle::off});
}

// The logo's outlines drawn line by line from 14 s, each line running out
// from its start, all gone by 29 s.
void redContours(const SceneFrame& frame) {
    const auto& contours = frame.show.paths.contourPaths;
    glColor3f(0.7f, 0.0f, 0.0f);
    glLineWidth(lineWidthFor(frame.context.viewWidth, 450.0));
    const double shown =
        static_cast<double>(contours.size()) * (frameRamp(frame, 14, 1) - frameRamp(frame, 28, 1));
    for (int a = 0; a < shown && a < static_cast<int>(contours.size()); ++a) {
        const Path& contour = contours[a];
        const double points = frameRamp(frame, 15.2 + 0.15 * a, 0.44) * contour.count;
        glBegin(GL_LINE_STRIP);
        for (int p = 0; p < points && p < static_cast<int>(contour.points.size()); ++p) {
            const Vec4& v = contour.points[p];
            glVertex3d(1.7 * 0.12 * v.x + 19.4, 0.12 * v.y + 40.2, 0.0);
        }
        glEnd();
    }
}

// Dark spots printed over the start, fewer and fewer until 33 s.
void blobSpots(const SceneFrame& frame) {
    const double spots = 14.0 * (1.0 - frameRamp(frame, 32, 1));
    setDrawState({.texturing = Toggle::on, .blend = Blend::darken});
    bindSlot(frame, TextureSlot::blob);
    showSeed(frame.random, 231236);
    for (int j = 0; j < spots; ++j) {
        glColor3f(0.6f, 0.5f, 0.5f);
        const double u1 = frand(frame.random);
        const double u2 = frand(frame.random);
        glPushMatrix();
        glTranslated(200 * u2 - 100, 200 * u1 - 100, 0);
        drawQuad(0, 40, 40);
        glPopMatrix();
    }
}

// Tendrils curling out from 2 s, their rows gone by 26 s.
void tendrils(const SceneFrame& frame) {
    const double rows = 20.0 * (frameRamp(frame, 2, 1) - frameRamp(frame, 25, 1));
    for (int i = 0; i < rows; ++i) {
        const double u = frand(frame.random);
        glColor3f(0.0f, 0.0f, 0.0f);
        glPushMatrix();
        glTranslated(0, 0, 20);
        drawTendril(frame.show.paths.tendrilPaths[i], (1.0 + 0.02 * u) * frame.t * 7.0);
        glPopMatrix();
    }
}

// Two hundred creatures, each on its own swarm path, placed by where the long
// wander path has got to; a few trail leaves between 7 and 32 s.
void swarm(const SceneFrame& frame) {
    const double t = frame.t;
    const ShowPaths& paths = frame.show.paths;
    const double lateSize = frameRamp(frame, 7, 0.3) - frameRamp(frame, 30, 0.3);
    showSeed(frame.random, 234234);
    for (int a = 0; a < 200; ++a) {
        double v = 1.0 + 0.02 * frand(frame.random);
        const double clock = a < 70 ? std::max(0.0, t + 5.0) : std::max(0.0, t - 10.0);
        if (a > 70) {
            v *= 1.5;
        }
        if (a > 180) {
            v *= 0.8;
        }
        const double w = frand(frame.random);
        const Vec4 p = pathPoint(paths.wanderPath, 7.0 * clock * v + 80.0 * w);
        const double q = p.x - 80.0 * w;
        bindSlot(frame, TextureSlot::blob);
        const double size = a < 71 ? 1.0 : lateSize;
        const double stretch = a < 31 ? 1.7 : (a < 181 ? 1.3 : 1.0);
        drawCrawler(paths.swarmPaths[a], q, q / 7.0, stretch, size, true);

        const double w2 = frand(frame.random);
        const double trailSpeed = (0.9 * w2 + 0.1) * v * 0.7;
        bindSlot(frame, TextureSlot::gradient);
        if (t > 7 && t < 32 && a > 131 && a < 154) {
            leafTrail(paths.swarmPaths[a], 7.0 * t * trailSpeed);
        }
        glColor3f(0.7f, 0.0f, 0.0f);
    }
}

void titleCard(const SceneFrame& frame) {
    glPushMatrix();
    setDrawState({.texturing = Toggle::on, .blend = Blend::add});
    bindSlot(frame, TextureSlot::titleCard);
    const double b = easeCurve(1.0, 1.0);
    glColor3d(b, b, b);
    glTranslated(-21.89, 161.6, 15);
    drawQuad(0, 16, 16);
    glPopMatrix();
}

// Drawn in this order, each element in its window of show time; an element
// open both ways shows and hides through envelopes of its own, or sets state
// that the elements after it draw with.
constexpr SceneElement kOpeningElements[] = {
    {"opening: backdrop", backdrop},
    {"opening: strand rows", strandRows},
    {"opening: strand triplets", strandTriplets},
    {"opening: blue shape", blueShape, 45, 76},
    {"opening: white shape", whiteShape, -kAlways, 42},
    {"opening: panels", panels},
    {"opening: vertical stripes", verticalStripes},
    {"opening: horizontal stripes", horizontalStripes},
    {"opening: shape pair", shapePair, 47, 85},
    {"opening: water line", waterLine, 72, kAlways},
    {"opening: lower black shapes", lowerBlackShapes, -kAlways, 45},
    {"opening: scroll ornaments", scrollOrnaments, 115, kAlways},
    {"opening: scissors", scissors, 125, kAlways},
    {"opening: tall strands", tallStrands},
    {"opening: strand crawlers", strandCrawlers},
    {"opening: early black shapes", earlyBlackShapes, -kAlways, 40},
    {"opening: card", card},
    {"opening: red shapes", redShapes},
    {"opening: red contours", redContours},
    {"opening: blob spots", blobSpots},
    {"opening: tendrils", tendrils},
    {"opening: swarm", swarm, -kAlways, 95},
    {"opening: title card", titleCard, 26, 46},
};

}  // namespace

void drawOpeningLayer(const SceneFrame& frame) {
    glPushMatrix();
    beginLayer(frame.context);
    drawElements(frame, kOpeningElements);
    glPopMatrix();
}
