#include <gtest/gtest.h>

#include <memory>

#include "show/show.h"
#include "support/gl_test.h"

namespace {

using ShowFrame = GlTest;

struct Stage {
    std::unique_ptr<RenderContext> context = std::make_unique<RenderContext>();
    std::unique_ptr<Show> show = std::make_unique<Show>();
    FrameRecord frame;
    Stage() {
        context->viewWidth = 200;
        context->viewHeight = 200;
    }
    double step(double dt) {
        show->renderFrame(dt, *context, frame);
        return dt;
    }
};

TEST_F(ShowFrame, ClockWarpsAndStepPhaseDoesNot) {
    Stage stage;
    double warped = 0.0;
    for (int i = 0; i < 600; ++i) {
        warped += stage.step(1.0 / 60.0);
    }
    EXPECT_NEAR(stage.show->stepPhase, -0.3 + 15.0, 1e-9);
    EXPECT_NEAR(warped, 10.0 * 1.004, 1e-9);  // no window is open before 30 s
    EXPECT_NEAR(stage.show->showTime, -3.0 + 10.04, 1e-9);
    EXPECT_EQ(stage.context->fovOffset, 0.0);
    EXPECT_FLOAT_EQ(stage.context->camera.eye.y, static_cast<float>(8 * 7.04 - 125));
}

TEST_F(ShowFrame, CopiesTheSpectrumAndRestoresState) {
    Stage stage;
    stage.frame.spectrum[2] = 0.7f;
    stage.frame.spectrum[230] = 0.33f;
    stage.frame.spectrum[300] = 0.9f;
    glEnable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    stage.step(0.01);
    EXPECT_EQ(stage.show->spectrum[2], 0.7f);
    EXPECT_NEAR(showBass(*stage.show), 0.25, 1e-6);
    EXPECT_NEAR(showTreble(*stage.show), 0.30, 1e-6);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ShowFrame, DispatchesByShowTimeWithBalancedMatrices) {
    Stage stage;
    for (double t : {0.0, 141.0, 141.0001, 250.0}) {
        stage.show->showTime = t;
        stage.step(0.0);
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 1) << t;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << t;
    }
}

TEST_F(ShowFrame, DispatcherSwitchesHalvesAfter141) {
    Stage stage;
    struct Case {
        double t;
        bool secondHalf;
    };
    for (const Case c : {Case{0.0, false}, Case{141.0, false}, Case{141.0001, true}}) {
        glDepthFunc(GL_NEVER);
        stage.show->showTime = c.t;
        dispatchScene(stage.show.get(), *stage.context);
        GLint func = 0;
        glGetIntegerv(GL_DEPTH_FUNC, &func);
        // Only the second half sets the depth function (its later layers test with GL_LESS).
        EXPECT_EQ(func == GL_LESS, c.secondHalf) << c.t;
    }
    // Handed no show, the dispatcher draws nothing and sets nothing.
    glDepthFunc(GL_NEVER);
    dispatchScene(nullptr, *stage.context);
    GLint func = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    EXPECT_EQ(func, GL_NEVER);
}

// The show's two generators: the runtime's stand-in starts where rand() does
// and is left alone by whatever the scenes' generator is put through.
TEST(ShowGenerators, AreIndependent) {
    Show show;
    EXPECT_EQ(show.runtimeRandom.state, 1u);
    RandomGenerator runtime;
    const int first = nextRandom(runtime);
    showSeed(show.random, 7);
    frand(show.random);
    showRand(show.random);
    EXPECT_EQ(show.runtimeRandom.state, 1u);
    EXPECT_EQ(showRand(show.runtimeRandom), first);
}

}  // namespace
