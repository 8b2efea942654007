#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "render/lit_pass.h"
#include "support/gl_test.h"

namespace {

using LitPass = GlTest;

struct SeenInCallback {
    bool called = false;
    void* user = nullptr;
    GLboolean depthTest, cullFace, texture2d, blend;
    GLfloat projection[16];
    GLfloat texture[16];
};
SeenInCallback seen;

void recordState(void* user, RenderContext&) {
    seen.called = true;
    seen.user = user;
    seen.depthTest = glIsEnabled(GL_DEPTH_TEST);
    seen.cullFace = glIsEnabled(GL_CULL_FACE);
    seen.texture2d = glIsEnabled(GL_TEXTURE_2D);
    seen.blend = glIsEnabled(GL_BLEND);
    glGetFloatv(GL_PROJECTION_MATRIX, seen.projection);
    glGetFloatv(GL_TEXTURE_MATRIX, seen.texture);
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

TEST_F(LitPass, CallbackRunsWithTheCameraAndLightSetUp) {
    auto context = std::make_unique<RenderContext>();
    context->camera = cameraAt(3, 4, 50);
    seen = {};
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    int scene = 0;
    drawLitPass(*context, 1280, 720, recordState, &scene, 0, context->camera, cameraAt(-5, 0, 23));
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
    // The light's matrix is in the texture matrix: not the identity.
    EXPECT_NE(seen.texture[0], 1.0f);
    // The shader runtime was told both positions and left with its profiles off.
    EXPECT_EQ(context->cg.parameterValues[1][2], 50.0f);
    EXPECT_EQ(context->cg.parameterValues[2][0], -5.0f);
    EXPECT_FALSE(context->cg.vertexProfileEnabled);
    EXPECT_FALSE(context->cg.fragmentProfileEnabled);
    EXPECT_EQ(context->cg.textureMatrixSlot, 6);
    EXPECT_EQ(context->cg.modelViewProjectionSlot, 5);
    expectStateAfterPass();
}

TEST_F(LitPass, NullCallbackStillClearsAndRestores) {
    auto context = std::make_unique<RenderContext>();
    context->fovOffset = 6.0;
    context->aspectFactor = 0.5;
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glEnable(GL_POLYGON_OFFSET_FILL);
    drawLitPass(*context, 1024, 768, nullptr, nullptr, 2, context->camera, context->camera);
    GLubyte pixel[4];
    glReadPixels(100, 100, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_NEAR(pixel[0], 51, 1);
    EXPECT_NEAR(pixel[2], 153, 1);
    EXPECT_EQ(context->cg.boundProgram, 3);
    expectStateAfterPass();
    EXPECT_NEAR(litPassAspect(*context, 1024, 768), 1024.0 / 768.0 * 0.5, 1e-12);
    EXPECT_EQ(litPassAspect(*context, 800, 0), 400.0);  // no division by zero
}

}  // namespace
