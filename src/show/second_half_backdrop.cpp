// The first group of the second half: stripes, silhouettes, the two scroll
// ornaments and the falling shapes.
#include "gl1/opengl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/curves.h"
#include "effects/scroll_ornament.h"
#include "render/draw_helpers.h"
#include "show/resource_map.h"
#include "show/second_half.h"
#include "show/second_half_layers.h"

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// One entry of the silhouette table. list 0 is the black quad.
struct Silhouette {
    GLuint list;
    double x, y;
    double angle;
    double sx, sy;
    bool scaleFirst;  // scaled before it is turned (in call order)
    bool drifts;      // moves left with the drift of the two small shapes
    int firstPass, lastPass;
    double after, before;  // drawn while after < t < before
};

constexpr Silhouette kSilhouettes[] = {
    {kFeatherShape, 0, 0, 128, 96, 96, false, false, 0, 5, 149, 184},
    {kBoughShape, -28, 0, 180, 130, 130, false, false, 0, 5, -kNever, 193},
    {kBoughShape, 240, -60, 50, 300, 300, false, false, 0, 5, 165, 219},
    {kFeatherShape, 400, 96, 131.7, 160, 160, false, false, 4, 5, 193, 220.5},
    {kBoughShape, 180, 152, -476.6, 250, 250, false, false, 5, 5, 161, 221},
    {kLobeRingShape, 312, -54, -609.6, 140, 140, false, false, 0, 5, 182, 208},
    {kLobeRingShape, 312, 66, -489.6, 110, 110, false, false, 0, 5, 185, 216},
    {kLobeRingShape, 312, 386, -549.6, 190, 190, false, false, 4, 5, 218, kNever},
    {kLobeRingShape, 112, -10, -584.6, 120, 120, false, false, 0, 5, 152, 200},
    {kBoughShape, 224, 343.4666, -379.6, 280, 280, false, false, 0, 5, -kNever, kNever},
    {0, 224, 566.4666, 0, 1, 1, false, false, 0, 0, -kNever, kNever},
    {kBoughShape, 311, 9.12, -476.6, 10, 20, true, true, 0, 5, 190, 209},
    {kBoughShape, 314.4, -30.68, -286.6, 8, 19, true, true, 0, 5, 190, 209},
    {kFeatherShape, 340, 285.32, -492.35, 150, 250, true, false, 0, 5, 205, kNever},
    {kBoughShape, 363.1, 181.32, -292.35, 170, 170, true, false, 0, 5, 195, kNever},
    {kBoughShape, 316.2, 535.32, -502.35, 210, 210, true, false, 0, 5, 206, kNever},
    {kFeatherShape, 316.2, 559.32, -152.35, 219, 219, true, false, 0, 5, 226, kNever},
};

// The passes of the silhouettes: 0 to 4 multiply by a grey, the last by zero.
constexpr int kLastSilhouettePass = 5;

void drawSilhouette(const Silhouette& shape, double drift) {
    glPushMatrix();
    glTranslated(shape.x - (shape.drifts ? drift : 0.0), shape.y, 0.0);
    if (shape.list == 0) {
        glColor3f(0.0f, 0.0f, 0.0f);
        drawFlatRect(-200.0, 0.0, 200.0, 500.0);
    } else if (shape.scaleFirst) {
        glScaled(shape.sx, shape.sy, 0.0);
        glRotated(shape.angle, 0.0, 0.0, 1.0);
        glCallList(shape.list);
    } else {
        glRotated(shape.angle, 0.0, 0.0, 1.0);
        glScaled(shape.sx, shape.sy, 0.0);
        glCallList(shape.list);
    }
    glPopMatrix();
}

// One pass of a falling shape: the shadow printed darker into the picture,
// or the tinted shape itself a little up and to the right of it.
void drawFallingShapePass(RandomGenerator& random, double t, int count, bool shadow) {
    showSeed(random, 42342342);
    for (int i = 0; i < count; ++i) {
        const double grey = (frand(random) + 0.5) * 0.8;  // the shadow only burns this draw
        const double size = 1.0 + 1.5 * frand(random);
        const double d = std::max(t - 206.0 - 0.119 * i, 0.0);
        const double fall = std::pow((frand(random) + 1.0) * d * 0.4, 2.3);
        glPushMatrix();
        if (!shadow) {
            glTranslated(1.3, 1.3, 0.0);
        }
        const double x = (200.0 * frand(random) - 100.0) * 0.8;
        glTranslated(x, 4.0 * (t - 215.0) + 40.0 - 6.0 * fall, 0.0);
        glScaled(150.0 * size, 150.0 * size, 0.0);
        glRotated((frand(random) - 0.5) * t * 320.0, 0.0, 0.0, 1.0);
        const double dy = 0.02 * frand(random);
        const double dx = 0.02 * frand(random);
        glTranslated(dx, dy, 0.0);
        if (shadow) {
            enableBlending(Blend::tint);
            glColor3f(0.1f, 0.1f, 0.1f);
        } else {
            glDisable(GL_BLEND);
            glColor3d(0.4 * grey, 0.3 * grey, 0.3 * grey);
        }
        glCallList(pieceList(static_cast<unsigned>(showRand(random) % kPieceCount)));
        glPopMatrix();
    }
}

}  // namespace

void drawBackStripes(const SceneFrame& frame) {
    if (!(frame.t < 185.0)) {
        return;
    }
    showSeed(frame.random, 24234234);
    glPushMatrix();
    glTranslated(0.0, 500.0, 0.0);
    for (int i = 0; i < 13; ++i) {
        // The stripes' tones shift as these draws change in number with t.
        burnJitterDraws(frame.random, 10, frame.t, 120.0, 40.0, 0.03);
        const double g = frand(frame.random) + 0.5;
        glColor3d(0.4 * g, 0.3 * g, 0.2 * g);
        drawFlatRect(20.0 * i - 100.0, 0.0, 20.0 * (i + 1) - 100.0, 1445.0);
    }
    glPopMatrix();
}

void drawFrontStripes(const SceneFrame& frame) {
    if (!(frame.t > 156.0)) {
        return;
    }
    showSeed(frame.random, 42342362);
    glPushMatrix();
    glTranslated(270.0, 500.0, 0.0);
    for (int i = 0; i < 25; ++i) {
        const double g = (frand(frame.random) + 0.5) * 0.8;
        glColor3d(0.4 * g, 0.3 * g, 0.3 * g);
        drawFlatRect(200.0 * std::clamp(0.1 * i, 0.0, 2.0) - 100.0, 0.0, 20.0 * (i + 1) - 100.0,
                     1445.0);
    }
    glPopMatrix();
}

void drawSilhouettes(const SceneFrame& frame) {
    const double t = frame.t;
    const double drift = 0.22 * std::max(t - 192.0, 0.0);
    const auto pass = [&](int c) {
        glPushMatrix();
        glTranslated(0.0, -51.2, 0.0);
        glTranslated(161.634, 1123.0, -0.4 * c);
        for (const Silhouette& shape : kSilhouettes) {
            if (c >= shape.firstPass && c <= shape.lastPass && t > shape.after &&
                t < shape.before) {
                drawSilhouette(shape, drift);
            }
        }
        glPopMatrix();
    };
    enableBlending(Blend::multiply);
    // The last pass multiplies by zero, so where it lands the passes before it
    // cannot show. Its shapes go first into the stencil buffer alone (cleared
    // with the group), and the earlier passes leave those samples alone; the
    // last pass then writes the same zeros and depths over them it always did.
    // Without a stencil buffer the test passes everywhere, as before.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    pass(kLastSilhouettePass);
    glPopAttrib();
    glPushAttrib(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    for (int c = 0; c < kLastSilhouettePass; ++c) {
        // Each earlier pass sits 0.4 further forward and leaves a graded halo.
        const float level = c == 0 ? 0.2f : 0.7f;
        glColor3f(level, level, level);
        pass(c);
    }
    glPopAttrib();
    glColor3f(0.0f, 0.0f, 0.0f);
    pass(kLastSilhouettePass);
    glDisable(GL_BLEND);
}

void drawScrollOrnaments(const SceneFrame& frame) {
    struct Ornament {
        float r, g, b;
        double x, y;
        double growth;  // times t
        double before;
    };
    static constexpr Ornament kOrnaments[] = {{0.5f, 0.4f, 0.15f, -10.0, 1082.0, 1.0, 166.0},
                                              {1.0f, 0.8f, 0.3f, -13.0, 1079.0, 1.1, 165.0}};
    for (const Ornament& ornament : kOrnaments) {
        if (!(frame.t < ornament.before)) {
            continue;
        }
        showSeed(frame.random, 4234234);
        glPushMatrix();
        setDrawState({.texturing = Toggle::on, .blending = Toggle::off});
        glColor3f(ornament.r, ornament.g, ornament.b);
        glTranslated(ornament.x, ornament.y, 0.0);
        bindSlot(frame, TextureSlot::blob);
        glScaled(2.8, 2.8, 3.6);
        glRotated(204.0 - 3.0 * frame.t, 0.0, 0.0, 1.0);
        scrollOrnament(frame.random, ornament.growth * frame.t);
        glPopMatrix();
    }
}

void drawFallingShapes(const SceneFrame& frame) {
    setDrawState({.texturing = Toggle::off, .blending = Toggle::off, .depthTest = Toggle::on});
    glPushMatrix();
    glTranslated(478.0, 1576.6, 0.0);
    const int count = fallingShapeCount(frame.t);
    drawFallingShapePass(frame.random, frame.t, count, true);
    drawFallingShapePass(frame.random, frame.t, count, false);
    glPopMatrix();
}
