#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "base/path.h"
#include "effects/billboard.h"
#include "effects/ribbon.h"
#include "render/draw_helpers.h"
#include "render/screen_quad.h"
#include "support/gl_test.h"

namespace {

using DrawPrimitives = GlTest;

// The texture coordinate reported at the vertex nearest (x, y).
const FeedbackVertex& vertexAt(const std::vector<FeedbackVertex>& vertices, float x, float y) {
    const FeedbackVertex* best = &vertices.front();
    for (const FeedbackVertex& v : vertices) {
        if (std::hypot(v.x - x, v.y - y) < std::hypot(best->x - x, best->y - y)) {
            best = &v;
        }
    }
    return *best;
}

void expectBounds(const Bounds& b, float minX, float minY, float maxX, float maxY) {
    EXPECT_NEAR(b.minX, minX, 1e-3f);
    EXPECT_NEAR(b.minY, minY, 1e-3f);
    EXPECT_NEAR(b.maxX, maxX, 1e-3f);
    EXPECT_NEAR(b.maxY, maxY, 1e-3f);
}

TEST_F(DrawPrimitives, QuadCornersAndTextureCoordinates) {
    struct Corner {
        float x, y, s, t;
    };
    struct Case {
        double angle, sx, sy;
        float minX, minY, maxX, maxY;
        Corner corners[2];
    };
    const Case cases[] = {
        // Upright, unit square.
        {0, 1, 1, -1, -1, 1, 1, {{-1, -1, 0, 0}, {1, 1, 1, 1}}},
        // Mirrored: the left edge carries u = 1.
        {0, -1, 1, -1, -1, 1, 1, {{-1, -1, 1, 0}, {1, 1, 0, 1}}},
        // Turned before being scaled: the (0, 0) corner moves to (2, -1).
        {90, 2, 1, -2, -1, 2, 1, {{2, -1, 0, 0}, {-2, 1, 1, 1}}},
    };
    for (const Case& c : cases) {
        glLoadIdentity();
        const auto vertices = allVertices(captureFeedback([&] { drawQuad(c.angle, c.sx, c.sy); }));
        ASSERT_FALSE(vertices.empty());
        expectBounds(boundsOf(vertices), c.minX, c.minY, c.maxX, c.maxY);
        for (const Corner& corner : c.corners) {
            const FeedbackVertex& v = vertexAt(vertices, corner.x, corner.y);
            EXPECT_NEAR(v.x, corner.x, 1e-3f);
            EXPECT_NEAR(v.s, corner.s, 1e-6f) << "angle " << c.angle << " sx " << c.sx;
            EXPECT_NEAR(v.t, corner.t, 1e-6f) << "angle " << c.angle << " sx " << c.sx;
        }
    }
}

TEST_F(DrawPrimitives, ZeroWidthQuadSelectsMirroredCoordinates) {
    const auto vertices = allVertices(captureFeedback([] { drawQuad(0, 0, 1); }));
    ASSERT_FALSE(vertices.empty());
    expectBounds(boundsOf(vertices), 0, -1, 0, 1);
    // The last corner, (-1, 1), was given u = 1 rather than 0.
    GLfloat texture[4];
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, texture);
    EXPECT_EQ(texture[0], 1.0f);
    EXPECT_EQ(texture[1], 1.0f);
}

TEST_F(DrawPrimitives, BillboardsKeepTheirNominalSize) {
    // A model-view that scales, turns and moves the origin to (10, 5).
    auto setUpView = [] {
        glLoadIdentity();
        glTranslated(10, 5, 0);
        glRotated(30, 0.3, 0.2, 1);
        glScaled(2, 2, 2);
    };
    setUpView();
    auto tiled = allVertices(captureFeedback([] { drawBillboardTiled(0, 3, 1); }));
    ASSERT_FALSE(tiled.empty());
    expectBounds(boundsOf(tiled), 7, 4, 13, 6);
    EXPECT_NEAR(vertexAt(tiled, 13, 6).s, 4.0f, 1e-6f);
    EXPECT_NEAR(vertexAt(tiled, 13, 6).t, 4.0f, 1e-6f);
    EXPECT_NEAR(vertexAt(tiled, 7, 4).s, 0.0f, 1e-6f);

    setUpView();
    auto window =
        allVertices(captureFeedback([] { drawBillboardWindow(90, 1, 2, 0.25, 0.5, 0.125); }));
    ASSERT_FALSE(window.empty());
    // Scaled by (1, 2) after the quarter turn: corners from (-1, -2) to (1, 2).
    expectBounds(boundsOf(window), 9, 3, 11, 7);
    // Corner (-1, -1) turns to (1, -1) and scales to (1, -2): its coordinate is the window start.
    const FeedbackVertex& start = vertexAt(window, 11, 3);
    EXPECT_NEAR(start.s, 0.25f, 1e-6f);
    EXPECT_NEAR(start.t, 0.5f, 1e-6f);
    const FeedbackVertex& end = vertexAt(window, 9, 7);
    EXPECT_NEAR(end.s, 0.375f, 1e-6f);
    EXPECT_NEAR(end.t, 0.625f, 1e-6f);
}

Path straightPath() {
    Path path;
    for (int i = 0; i < 5; ++i) {
        appendPoint(path, makeVec(static_cast<float>(i), 0, 0), 0.1f * static_cast<float>(i + 1));
    }
    return path;
}

TEST_F(DrawPrimitives, RibbonStretchesAndWidths) {
    const Path path = straightPath();
    struct Case {
        double from, to, offset, halfWidth;
        bool drawn;
        float minX, minY, maxX, maxY;
    };
    const Case cases[] = {
        {0.5, 2.5, 0, 0.25, true, 0.5f, -0.25f, 2.5f, 0.25f},
        // Limited to the path's own range.
        {-5, 100, 0, 0.25, true, 0, -0.25f, 4, 0.25f},
        // The side vector of a path along +x points to -y, so offset moves down.
        {1, 3, 1, 0.25, true, 1, -1.25f, 3, -0.75f},
        // Below the threshold the path's own widths are interpolated: 0.35 at s = 2.5.
        {2.5, 2.5, 0, 0.000001, true, 2.5f, -0.35f, 2.5f, 0.35f},
        {0, 0.9, 0, 0.25, false, 0, 0, 0, 0},
        {3, 2, 0, 0.25, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto vertices = allVertices(
            captureFeedback([&] { drawRibbon(path, c.from, c.to, c.offset, c.halfWidth); }));
        if (!c.drawn) {
            EXPECT_TRUE(vertices.empty()) << c.from << ".." << c.to;
            continue;
        }
        ASSERT_FALSE(vertices.empty()) << c.from << ".." << c.to;
        expectBounds(boundsOf(vertices), c.minX, c.minY, c.maxX, c.maxY);
    }
}

TEST_F(DrawPrimitives, RibbonStationsFollowTheControlPolygon) {
    // A right-angled path: stations at the corner must lie on the polygon, not on the curve.
    Path path;
    appendPoint(path, makeVec(0, 0, 0), 0);
    appendPoint(path, makeVec(4, 0, 0), 0);
    appendPoint(path, makeVec(4, 4, 0), 0);
    const auto vertices = allVertices(captureFeedback([&] { drawRibbon(path, 0.5, 1.5, 0, 0.5); }));
    // The corner station at (4, 0) faces the next point (up), so its pair spreads along x.
    bool cornerPair = false;
    for (const FeedbackVertex& v : vertices) {
        cornerPair =
            cornerPair || (std::fabs(v.y) < 1e-3f && std::fabs(std::fabs(v.x - 4) - 0.5f) < 1e-3f);
    }
    EXPECT_TRUE(cornerPair);
    // Start at (2, 0) spreading along y, end at (4, 2) spreading along x.
    EXPECT_NEAR(vertexAt(vertices, 2, -0.5f).x, 2.0f, 1e-3f);
    EXPECT_NEAR(vertexAt(vertices, 4.5f, 2).y, 2.0f, 1e-3f);
}

TEST_F(DrawPrimitives, RibbonOverRepeatedPointsHasNoNaN) {
    Path path;
    appendPoint(path, makeVec(1, 1, 0), 0.2f);
    appendPoint(path, makeVec(1, 1, 0), 0.2f);
    appendPoint(path, makeVec(3, 1, 0), 0.2f);
    const auto vertices = allVertices(captureFeedback([&] { drawRibbon(path, 0, 2, 0, 0.2); }));
    ASSERT_FALSE(vertices.empty());
    for (const FeedbackVertex& v : vertices) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    }
    // The first pair collapses onto its point.
    EXPECT_NEAR(vertexAt(vertices, 1, 1).y, 1.0f, 1e-4f);
}

TEST_F(DrawPrimitives, DrawShapePlacesTurnsAndFlattensAList) {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    glVertex3f(0, 0, 3);
    glVertex3f(1, 0, 3);
    glVertex3f(0, 1, 3);
    glEnd();
    glEndList();
    glLoadIdentity();
    const auto vertices =
        allVertices(captureFeedback([&] { drawShape(list, 10, 20, 1.5, 90, 2, 3); }));
    ASSERT_EQ(vertices.size(), 3u);
    // (1, 0) scales to (2, 0) and turns to (0, 2); (0, 1) scales to (0, 3) and turns to (-3, 0).
    EXPECT_NEAR(vertexAt(vertices, 10, 22).y, 22.0f, 1e-3f);
    EXPECT_NEAR(vertexAt(vertices, 7, 20).x, 7.0f, 1e-3f);
    for (const FeedbackVertex& v : vertices) {
        EXPECT_NEAR(v.z, 1.5f, 1e-3f);  // the list's own z is flattened away
    }
    // The caller's matrix is untouched.
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_EQ(m[12], 0.0f);
    glDeleteLists(list, 1);
}

// A draw state switches exactly what it names; a blend mode given in it turns
// blending on, while setting factors alone leaves blending as it was.
TEST_F(DrawPrimitives, DrawStateSwitchesOnlyWhatItNames) {
    struct Switches {
        bool texturing, blending, depthTest, culling;
    };
    const auto read = [] {
        return Switches{glIsEnabled(GL_TEXTURE_2D) == GL_TRUE, glIsEnabled(GL_BLEND) == GL_TRUE,
                        glIsEnabled(GL_DEPTH_TEST) == GL_TRUE,
                        glIsEnabled(GL_CULL_FACE) == GL_TRUE};
    };
    const auto factors = [] {
        GLint source = 0;
        GLint destination = 0;
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        return std::pair<GLint, GLint>{source, destination};
    };
    struct Case {
        DrawState state;
        Switches expected;
    };
    // Every case starts from texturing and culling on, blending and depth test off.
    const Case cases[] = {
        {{}, {true, false, false, true}},
        {{.texturing = Toggle::off}, {false, false, false, true}},
        {{.blending = Toggle::on, .depthTest = Toggle::on}, {true, true, true, true}},
        {{.texturing = Toggle::on, .blend = Blend::darken, .culling = Toggle::off},
         {true, true, false, false}},
    };
    for (const Case& c : cases) {
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glBlendFunc(GL_ONE, GL_ONE);
        setDrawState(c.state);
        const Switches seen = read();
        EXPECT_EQ(seen.texturing, c.expected.texturing);
        EXPECT_EQ(seen.blending, c.expected.blending);
        EXPECT_EQ(seen.depthTest, c.expected.depthTest);
        EXPECT_EQ(seen.culling, c.expected.culling);
        const auto expectedFactors = c.state.blend
                                         ? std::pair<GLint, GLint>{GL_ZERO, GL_ONE_MINUS_SRC_COLOR}
                                         : std::pair<GLint, GLint>{GL_ONE, GL_ONE};
        EXPECT_EQ(factors(), expectedFactors);
    }

    glDisable(GL_BLEND);
    setBlendFactors(Blend::alpha);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(factors(), (std::pair<GLint, GLint>{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    enableBlending(Blend::multiply);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(factors(), (std::pair<GLint, GLint>{GL_DST_COLOR, GL_ZERO}));
}

}  // namespace
