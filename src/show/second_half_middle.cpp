// The second group of the second half: the canvas pattern, the falling
// pictures, the two trail sets and the glitter.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "base/curves.h"
#include "effects/billboard.h"
#include "effects/crawler.h"
#include "effects/leaf_trail.h"
#include "render/draw_helpers.h"
#include "render/screen_quad.h"
#include "show/second_half_counts.h"
#include "show/second_half_layers.h"

namespace {

// How far along its path a trail has crawled: `length` units of the wander
// path from a random start, so that the trail pauses where that path does.
double crawlPosition(const Path& wanderPath, double length, double start) {
    Vec4 point = makeVec(0.0f, 0.0f, 0.0f);
    evaluatePath(wanderPath, static_cast<float>(start + length), point);
    return point.x - start;
}

// A batch of glitter diamonds streaming through a band: each moves at a
// random part of speed * rate per second of show time.
struct GlitterBatch {
    int count;
    double rate;
    double speed;
    double width;  // of the band the diamonds stream through
    double left;
    double height;
    double bottom;
};

void drawGlitterBatch(RandomGenerator& random, const GlitterBatch& batch, double t) {
    glBegin(GL_QUADS);
    for (int i = 0; i < batch.count; ++i) {
        const double grey = 0.8 * frand(random) + 0.2;
        const double h = (frand(random) + 1.0) * 0.15;
        frand(random);
        const double a = frand(random) - 0.5;
        const double speed = (0.3 * frand(random) + 0.01) * batch.speed * t * batch.rate;
        const double p = 800.0 * frand(random) + speed;
        const double x = fractionalPart(p) * batch.width + batch.left;
        const double y = batch.height * a + batch.bottom;
        glColor3d(grey, grey, grey);
        glVertex3d(x, y, 0.0);
        glVertex3d(x + h, y + h, 0.0);
        glVertex3d(x, y + 2.0 * h, 0.0);
        glVertex3d(x - h, y + h, 0.0);
    }
    glEnd();
}

}  // namespace

void drawCanvasPattern(const SceneFrame& frame) {
    const double t = frame.t;
    setDrawState({.texturing = Toggle::on, .blend = Blend::multiply});
    bindSlot(frame, TextureSlot::pattern);
    // The pattern multiplies everything so far and drifts a quarter of a
    // texture unit per second; it turns and coarsens at 173 s.
    const bool late = !(t < 173.0);
    glPushMatrix();
    drawBillboardWindow(0.0, 1350.0, 1350.0, late ? -t / 4.0 : t / 4.0, t / 4.0,
                        late ? 450.0 : 600.0);
    glPopMatrix();
    if (t > 192.0) {
        glColor3f(1.0f, 1.0f, 1.0f);
        glPushMatrix();
        glTranslated(800.0, 1920.0, 0.0);
        drawBillboardWindow(0.0, 600.0, 600.0, t / 4.0, t / 4.0, 250.0);
        glPopMatrix();
    }
}

void drawFallingPictures(const SceneFrame& frame) {
    const int rows = fallingPictureRows(frame.t);
    if (rows == 0) {
        return;
    }
    showSeed(frame.random, 42343460);
    for (int r = 0; r < rows; ++r) {
        for (int j = 0; j < 4 - r; ++j) {
            setDrawState({.texturing = Toggle::on});
            const double drop =
                std::pow(2.0 * std::max(frame.t - 148.0 - 8.0 * frand(frame.random), 0.0), 1.4);
            glPushMatrix();
            glTranslated(18.2 * j + 6.6 - 62.0, 1061.2 - drop - 10.24 * r, 3.0 * r - 5.0);
            bindSlot(frame, TextureSlot::archedCard);
            enableBlending(Blend::shadow);
            glColor4f(0.0f, 0.0f, 0.0f, 0.3f);
            glPushMatrix();
            glTranslated(1.2, 1.2, 0.0);
            drawQuad(0.0, 16.38, 54.6);
            glPopMatrix();
            glColor4f(0.8f, 0.8f, 0.8f, 1.0f);
            setBlendFactors(Blend::alpha);
            drawQuad(0.0, 16.38, 54.6);
            glPopMatrix();
        }
    }
}

void drawFirstTrails(const SceneFrame& frame) {
    setDrawState({.texturing = Toggle::off, .blending = Toggle::off, .depthTest = Toggle::off});
    const double t = frame.t;
    const int count = firstTrailCount(t);
    const ShowPaths& paths = frame.show.paths;
    showSeed(frame.random, 234234);
    for (int i = 0; i < count; ++i) {
        // Every 71st trail is a leafy one and sets off two seconds early.
        const bool leafy = i % 71 == 0;
        glPushMatrix();
        glTranslated(472.6, 1074.0, 0.0);
        const double g = 1.0 + 0.02 * frand(frame.random);
        double length = 2.0 * std::max(t - (leafy ? 192.0 : 194.0) - 0.06 * i, 0.0);
        const double v = clampUnit((0.02 * frand(frame.random) + 0.05) * (t - 192.0) * 0.8);
        length = g * std::min((2.0 - v) * length, 30.0) * 7.0;
        const double start = 80.0 * frand(frame.random);
        const double u = crawlPosition(paths.wanderPath, length, start);
        bindSlot(frame, TextureSlot::blob);
        if (leafy) {
            leafTrail(paths.trailPathsA[i], 0.3 * length * g);
        } else {
            drawCrawler(paths.trailPathsA[i], u, u / 7.0, 1.7, 1.0, true);
        }
        glPopMatrix();
    }
}

void drawGlitter(const SceneFrame& frame) {
    // What the glitter and the tower after it find: depth test on, slot 10
    // bound, depth writes on, blending and texturing off.
    setDrawState({.texturing = Toggle::off, .blending = Toggle::off, .depthTest = Toggle::on});
    bindSlot(frame, TextureSlot::blob);
    glDepthMask(GL_TRUE);
    const double t = frame.t;
    glPushMatrix();
    glTranslated(0.0, -51.2, 0.0);
    glTranslated(95.634, 1123.0, 0.0);
    const bool late = t > 225.0;
    if (late) {
        glTranslated(0.0, 300.0, 0.0);
    }
    showSeed(frame.random, 4234234);
    glColor3f(1.0f, 1.0f, 1.0f);
    drawGlitterBatch(frame.random,
                     {.count = firstGlitterCount(t),
                      .rate = 0.054,
                      .speed = late ? 0.35 : 1.0,
                      .width = 288.0,
                      .left = 200.0,
                      .height = 480.0,
                      .bottom = 180.0},
                     t);
    glTranslated(-300.0, 0.0, 0.0);
    drawGlitterBatch(frame.random,
                     {.count = secondGlitterCount(t),
                      .rate = 0.036,
                      .speed = 1.0,
                      .width = 144.0,
                      .left = 270.0,
                      .height = 192.0,
                      .bottom = 0.0},
                     t);
    glPopMatrix();
}

void drawSecondTrails(const SceneFrame& frame) {
    const double t = frame.t;
    const int count = secondTrailCount(t);
    const ShowPaths& paths = frame.show.paths;
    showSeed(frame.random, 234234);
    for (int i = 0; i < count; ++i) {
        glPushMatrix();
        glTranslated(i % 2 == 1 ? 461.1 + 18.0 : 461.1, 1464.6, 0.0);
        frand(frame.random);  // the first trail set's size factor, unused here
        double length = 0.7 * std::max(t - 224.0 - 0.05 * i, 0.0);
        const double v = clampUnit((0.02 * frand(frame.random) + 0.05) * (t - 222.0) * 0.8);
        length = std::min((2.0 - v) * length, 30.0);
        const double start = 80.0 * frand(frame.random);
        const double u = crawlPosition(paths.wanderPath, length, start);
        bindSlot(frame, TextureSlot::blob);
        glScaled(0.28, 0.28, 0.28);
        drawCrawler(paths.trailPathsB[i], u, u / 7.0, 1.7, 1.0, false);
        glPopMatrix();
    }
}
