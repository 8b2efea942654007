#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "render/lit_pass.h"
#include "support/gl_test.h"

namespace {

using LitPass = GlTest;
using Matrix = std::array<GLfloat, 16>;  // column-major, as OpenGL keeps it

struct SeenInCallback {
    bool called = false;
    void* user = nullptr;
    GLboolean depthTest, cullFace, texture2d, blend;
    Matrix projection, modelView, texture;
};
SeenInCallback seen;

void recordState(void* user, RenderContext&) {
    seen.called = true;
    seen.user = user;
    seen.depthTest = glIsEnabled(GL_DEPTH_TEST);
    seen.cullFace = glIsEnabled(GL_CULL_FACE);
    seen.texture2d = glIsEnabled(GL_TEXTURE_2D);
    seen.blend = glIsEnabled(GL_BLEND);
    glGetFloatv(GL_PROJECTION_MATRIX, seen.projection.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, seen.modelView.data());
    glGetFloatv(GL_TEXTURE_MATRIX, seen.texture.data());
}

// m times the point (x, y, z, 1).
std::array<double, 4> apply(const Matrix& m, std::array<double, 4> p) {
    std::array<double, 4> out{};
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 4; ++k) {
            out[row] += m[k * 4 + row] * p[k];
        }
    }
    return out;
}

Camera cameraAt(float x, float y, float z) {
    Camera c;
    c.eye = makeVec(x, y, z);
    c.centre = makeVec(x, y, 0);
    return c;
}

void expectStateAfterPass() {
    GLfloat texture[16];
    glGetFloatv(GL_TEXTURE_MATRIX, texture);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(texture[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
    }
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
}

// The scene is drawn looking through the viewer, with the light's view of the
// world in the texture matrix, and the shader runtime is handed both eyes.
TEST_F(LitPass, CallbackRunsWithTheCameraAndLightSetUp) {
    auto context = std::make_unique<RenderContext>();
    context->camera = cameraAt(3, 4, 50);
    const Camera light = cameraAt(-5, 0, 23);
    seen = {};
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    int scene = 0;
    drawLitPass(*context, 1280, 720, recordState, &scene, context->camera, light);
    ASSERT_TRUE(seen.called);
    EXPECT_EQ(seen.user, &scene);
    EXPECT_TRUE(seen.depthTest);
    EXPECT_TRUE(seen.cullFace);
    EXPECT_FALSE(seen.texture2d);
    EXPECT_FALSE(seen.blend);
    // gluPerspective(75, 16/9): m[5] = cot(37.5 deg), m[0] = m[5] / aspect.
    const double f = 1.0 / std::tan(37.5 * M_PI / 180.0);
    EXPECT_NEAR(seen.projection[5], f, 1e-5);
    EXPECT_NEAR(seen.projection[0], f / (1280.0 / 720.0), 1e-5);
    // What the viewer looks at lands in the middle of the picture, 50 ahead.
    const auto eyeSpace = apply(seen.modelView, {3, 4, 0, 1});
    EXPECT_NEAR(eyeSpace[0], 0.0, 1e-4);
    EXPECT_NEAR(eyeSpace[1], 0.0, 1e-4);
    EXPECT_NEAR(eyeSpace[2], -50.0, 1e-4);
    // What the light looks at lands in the middle of the light's [0, 1] cube;
    // a point one unit to its right lands right of it.
    const auto lit = apply(seen.texture, {-5, 0, 0, 1});
    EXPECT_NEAR(lit[0] / lit[3], 0.5, 1e-5);
    EXPECT_NEAR(lit[1] / lit[3], 0.5, 1e-5);
    const auto right = apply(seen.texture, {-4, 0, 0, 1});
    EXPECT_GT(right[0] / right[3], 0.5);
    // The shader runtime was told both positions and left with its profiles off.
    const auto* cameraPos = cgParameter(context->cg, "CameraPos");
    const auto* lightPos = cgParameter(context->cg, "LightPos");
    ASSERT_NE(cameraPos, nullptr);
    ASSERT_NE(lightPos, nullptr);
    EXPECT_EQ(*cameraPos, (std::array<float, 3>{3, 4, 50}));
    EXPECT_EQ(*lightPos, (std::array<float, 3>{-5, 0, 23}));
    EXPECT_EQ(cgParameter(context->cg, "Other"), nullptr);
    EXPECT_FALSE(context->cg.vertexProfileEnabled);
    EXPECT_FALSE(context->cg.fragmentProfileEnabled);
    expectStateAfterPass();
}

TEST_F(LitPass, NullCallbackStillClearsAndRestores) {
    auto context = std::make_unique<RenderContext>();
    context->fovOffset = 6.0;
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glEnable(GL_POLYGON_OFFSET_FILL);
    drawLitPass(*context, 1024, 768, nullptr, nullptr, context->camera, context->camera);
    GLubyte pixel[4];
    glReadPixels(100, 100, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_NEAR(pixel[0], 51, 1);
    EXPECT_NEAR(pixel[2], 153, 1);
    expectStateAfterPass();
    EXPECT_NEAR(litPassAspect(1024, 768), 1024.0 / 768.0, 1e-12);
    EXPECT_EQ(litPassAspect(800, 0), 800.0);  // no division by zero
}

}  // namespace
