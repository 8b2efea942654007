// The first group of the second half: stripes, silhouettes, the two scroll
// ornaments and the falling shapes.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "base/curves.h"
#include "effects/scroll_ornament.h"
#include "render/draw_helpers.h"
#include "show/resource_map.h"
#include "show/second_half_counts.h"
#include "show/second_half_layers.h"

namespace {

// The passes of the silhouettes: 0 to 4 multiply by a grey, the last by zero.
constexpr int kLastSilhouettePass = 5;

// One entry of the silhouette table, drawn in the passes from firstPass to
// lastPass while after < t < before. A list of 0 is the black quad.
struct Silhouette {
    GLuint list = 0;
    double x = 0.0, y = 0.0;
    double angle = 0.0;
    double sx = 1.0, sy = 1.0;
    bool scaleFirst = false;  // scaled before it is turned (in call order)
    bool drifts = false;      // moves left with the drift of the two small shapes
    int firstPass = 0, lastPass = kLastSilhouettePass;
    double after = -kAlways, before = kAlways;
};

// clang-format off
constexpr Silhouette kSilhouettes[] = {
    {.list = kFeatherShape, .angle = 128, .sx = 96, .sy = 96,
     .after = 149, .before = 184},
    {.list = kBoughShape, .x = -28, .angle = 180, .sx = 130, .sy = 130,
     .before = 193},
    {.list = kBoughShape, .x = 240, .y = -60, .angle = 50, .sx = 300, .sy = 300,
     .after = 165, .before = 219},
    {.list = kFeatherShape, .x = 400, .y = 96, .angle = 131.7, .sx = 160, .sy = 160,
     .firstPass = 4, .after = 193, .before = 220.5},
    {.list = kBoughShape, .x = 180, .y = 152, .angle = -476.6, .sx = 250, .sy = 250,
     .firstPass = 5, .after = 161, .before = 221},
    {.list = kLobeRingShape, .x = 312, .y = -54, .angle = -609.6, .sx = 140, .sy = 140,
     .after = 182, .before = 208},
    {.list = kLobeRingShape, .x = 312, .y = 66, .angle = -489.6, .sx = 110, .sy = 110,
     .after = 185, .before = 216},
    {.list = kLobeRingShape, .x = 312, .y = 386, .angle = -549.6, .sx = 190, .sy = 190,
     .firstPass = 4, .after = 218},
    {.list = kLobeRingShape, .x = 112, .y = -10, .angle = -584.6, .sx = 120, .sy = 120,
     .after = 152, .before = 200},
    {.list = kBoughShape, .x = 224, .y = 343.4666, .angle = -379.6, .sx = 280, .sy = 280},
    {.x = 224, .y = 566.4666, .lastPass = 0},  // the black quad, in the first pass only
    {.list = kBoughShape, .x = 311, .y = 9.12, .angle = -476.6, .sx = 10, .sy = 20,
     .scaleFirst = true, .drifts = true, .after = 190, .before = 209},
    {.list = kBoughShape, .x = 314.4, .y = -30.68, .angle = -286.6, .sx = 8, .sy = 19,
     .scaleFirst = true, .drifts = true, .after = 190, .before = 209},
    {.list = kFeatherShape, .x = 340, .y = 285.32, .angle = -492.35, .sx = 150, .sy = 250,
     .scaleFirst = true, .after = 205},
    {.list = kBoughShape, .x = 363.1, .y = 181.32, .angle = -292.35, .sx = 170, .sy = 170,
     .scaleFirst = true, .after = 195},
    {.list = kBoughShape, .x = 316.2, .y = 535.32, .angle = -502.35, .sx = 210, .sy = 210,
     .scaleFirst = true, .after = 206},
    {.list = kFeatherShape, .x = 316.2, .y = 559.32, .angle = -152.35, .sx = 219, .sy = 219,
     .scaleFirst = true, .after = 226},
};
// clang-format on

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
            setDrawState({.blending = Toggle::off});
            glColor3d(0.4 * grey, 0.3 * grey, 0.3 * grey);
        }
        glCallList(pieceList(static_cast<unsigned>(showRand(random) % kPieceCount)));
        glPopMatrix();
    }
}

}  // namespace

void drawBackStripes(const SceneFrame& frame) {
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
    setDrawState({.blending = Toggle::off});
}

void drawScrollOrnaments(const SceneFrame& frame) {
    // The two ornaments of the backdrop, each grown `growth` times the show
    // time until its own end.
    struct BackdropOrnament {
        Rgb colour;
        double x, y;
        double growth;
        double before;
    };
    static constexpr BackdropOrnament kOrnaments[] = {
        {.colour = {0.5f, 0.4f, 0.15f}, .x = -10.0, .y = 1082.0, .growth = 1.0, .before = 166.0},
        {.colour = {1.0f, 0.8f, 0.3f}, .x = -13.0, .y = 1079.0, .growth = 1.1, .before = 165.0},
    };
    for (const BackdropOrnament& ornament : kOrnaments) {
        if (!(frame.t < ornament.before)) {
            continue;
        }
        showSeed(frame.random, 4234234);
        glPushMatrix();
        setDrawState({.texturing = Toggle::on, .blending = Toggle::off});
        glColor3f(ornament.colour.r, ornament.colour.g, ornament.colour.b);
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
