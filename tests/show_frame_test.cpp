#include <gtest/gtest.h>

#include <memory>

#include "show/show.h"
#include "show/show_clock.h"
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
    void step(double dt) { renderFrame(*show, dt, *context, frame); }
};

TEST_F(ShowFrame, ClockWarpsAndStepPhaseDoesNot) {
    Stage stage;
    for (int i = 0; i < 600; ++i) {
        stage.step(1.0 / 60.0);
    }
    EXPECT_NEAR(stage.show->clock.stepPhase, -0.3 + 15.0, 1e-9);
    // No window is open before 30 s: 10 s of frames are 10.04 s of show.
    EXPECT_NEAR(stage.show->clock.showTime, -3.0 + 10.04, 1e-9);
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
        stage.show->clock.showTime = t;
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
        stage.show->clock.showTime = c.t;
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
// and is left alone by whatever the scenes' generator is put through; a
// rewind puts the whole clock, both generators with it, back to its start.
TEST(ShowClock, GeneratorsAreIndependentAndRewindWithTheClock) {
    ShowClock clock;
    EXPECT_EQ(clock.runtimeRandom.state, 1u);
    RandomGenerator runtime;
    const int first = nextRandom(runtime);
    showSeed(clock.random, 7);
    frand(clock.random);
    EXPECT_EQ(clock.runtimeRandom.state, 1u);
    EXPECT_EQ(showRand(clock.runtimeRandom), first);

    advanceShowClock(clock, 2.0);
    EXPECT_NEAR(clock.showTime, -3.0 + 2.0 * 1.004, 1e-12);
    EXPECT_NEAR(clock.stepPhase, -0.3 + 3.0, 1e-12);
    rewindShowClock(clock);
    const ShowClock fresh;
    EXPECT_EQ(clock.showTime, fresh.showTime);
    EXPECT_EQ(clock.stepPhase, fresh.stepPhase);
    EXPECT_EQ(clock.random.state, fresh.random.state);
    EXPECT_EQ(clock.runtimeRandom.state, fresh.runtimeRandom.state);

    // A seek's last step lands exactly where it is asked to.
    advanceShowClock(clock, stepToShowTime(clock, 31.5));
    EXPECT_NEAR(clock.showTime, 31.5, 1e-12);
    EXPECT_EQ(stepToShowTime(clock, 20.0), 0.0);
}

}  // namespace
