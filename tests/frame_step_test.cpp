/*
 * Tests stepFrame, the demo's per-frame step, against a counter the test moves by hand and a fake
 * music source. SetUp sets the view size, builds a Show with generated paths and points the
 * counter at Ticks. It fills in MusicSource callbacks that report a position taken from the demo
 * clock, give a flat spectrum, and record every volume and close. It then calls startDemoClock.
 * Each frame() call advances the ticks before stepping once, so demo time moves by exactly the
 * milliseconds given unless music sync adjusts it. The cases cover first-frame timing, the last
 * frame of each variant, closing on escape, and closingAmount.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "demo/frame_step.h"
#include "show/show_paths.h"
#include "support/gl_test.h"

namespace {

// A counter at 1000 ticks a second that the test moves by hand.
struct Ticks {
    // Milliseconds, because the counter's frequency callback returns 1000.
    int64_t now = 0;
};

// Music that is always exactly where the demo clock says, and remembers
// what it was told.
struct FakeMusic {
    // Points at the DemoState's demo time, so position() follows the demo clock.
    const double* demoTime = nullptr;
    // When set, position() reports 236000 samples, which is 4 s before the 240000-sample length.
    bool ending = false;  // position in the last five seconds
    // Every value passed to setVolume, in call order.
    std::vector<int> volumes;
    int closes = 0;
};

class FrameStep : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        state_.context->viewWidth = 200;
        state_.context->viewHeight = 200;
        state_.show = std::make_unique<Show>();
        RandomGenerator g;
        generateShowPaths(state_.show->paths, g);
        // The value is ticks_.now and the frequency is 1000, so a 16-tick step is 0.016 s.
        state_.counter = CounterSource{&ticks_, [](void* s) { return static_cast<Ticks*>(s)->now; },
                                       [](void*) { return int64_t{1000}; }};
        music_.demoTime = &state_.demo.demoTime;
        source_.self = &music_;
        source_.rate = [](void*) { return uint32_t{1000}; };
        // 240000 samples at a rate of 1000 is a 240 s track.
        source_.length = [](void*) { return uint32_t{240000}; };
        source_.position = [](void* s) {
            auto* m = static_cast<FakeMusic*>(s);
            // The position is counted in samples at rate 1000, so a demo time of 1.5 s reports
            // 1500.
            return static_cast<uint32_t>(m->ending ? 236000 : *m->demoTime * 1000);
        };
        // Every one of the 512 bins gets 0.25, so a test can tell whether the frame's spectrum was
        // filled from the music.
        source_.spectrum = [](void*, float* out) {
            for (int i = 0; i < 512; ++i) {
                out[i] = 0.25f;
            }
        };
        source_.setVolume = [](void* s, int v) {
            static_cast<FakeMusic*>(s)->volumes.push_back(v);
        };
        source_.close = [](void* s) { ++static_cast<FakeMusic*>(s)->closes; };
        startDemoClock(state_);
    }

    // Moves the counter first, then steps with whichever variant_ is current, since tests may swap
    // it between frames.
    FrameOutcome frame(int milliseconds) {
        ticks_.now += milliseconds;
        return stepFrame(state_, latch_, *variant_);
    }

    Ticks ticks_;
    FakeMusic music_;
    MusicSource source_;
    DemoState state_;
    ClosingLatch latch_;
    const Variant* variant_ = &multisampleVariant;
};

TEST_F(FrameStep, FirstFrameAdvancesTheDemoTimeBeforeTheShowDraws) {
    EXPECT_EQ(frame(16), FrameOutcome::running);
    EXPECT_DOUBLE_EQ(state_.demo.demoTime, 0.016);
    EXPECT_NEAR(state_.show->clock.showTime, -3.0 + 0.016 * 1.004, 1e-9);
    // Music off: the spectrum is never written.
    EXPECT_EQ(state_.frame.spectrum[2], 0.0f);
    EXPECT_TRUE(glIsEnabled(GL_MULTISAMPLE));
}

// Each case resets the music, demo time and sync, then steps 0.2 s. For example, multisample from
// 236.5 reaches 236.7 and keeps running, while from 236.7 it reaches 236.9 and is over.
// Single-sample without music is still running at 300.2.
TEST_F(FrameStep, TheLastFrameIsDrawnThenTheShowIsOver) {
    struct Case {
        const Variant* variant;
        bool music;
        double start;
        FrameOutcome outcome;
    };
    const Case cases[] = {
        {&multisampleVariant, false, 236.5, FrameOutcome::running},
        {&multisampleVariant, false, 236.7, FrameOutcome::showOver},
        {&multisampleVariant, true, 236.7, FrameOutcome::showOver},
        // The single-sample program ends later, and only while music plays.
        {&singleSampleVariant, true, 238.7, FrameOutcome::running},
        {&singleSampleVariant, true, 238.9, FrameOutcome::showOver},
        {&singleSampleVariant, false, 300.0, FrameOutcome::running},
    };
    for (const Case& c : cases) {
        variant_ = c.variant;
        state_.music = c.music ? &source_ : nullptr;
        state_.demo.demoTime = c.start;
        state_.demo.syncToMusic = false;  // keep the step exactly the counter's
        const double showBefore = state_.show->clock.showTime;
        EXPECT_EQ(frame(200), c.outcome) << c.variant->programName << " " << c.start;
        EXPECT_GT(state_.show->clock.showTime, showBefore);  // drawn in any case
        EXPECT_EQ(glIsEnabled(GL_MULTISAMPLE), c.variant->multisampleEnabled);
    }
}

// One synced frame fills the spectrum from the music. An escape latched at the current time then
// closes on the very next frame, with the volume set once, to 0.
TEST_F(FrameStep, EscapeWhileFollowingTheMusicClosesOnTheNextFrame) {
    state_.music = &source_;
    frame(16);
    ASSERT_TRUE(state_.demo.syncToMusic);
    EXPECT_EQ(state_.frame.spectrum[100], 0.25f);
    // Marking the latch finished at the current demo time stands for an escape pressed now.
    latch_.finished = true;
    latch_.finishTime = state_.demo.demoTime;
    EXPECT_EQ(frame(16), FrameOutcome::closed);
    EXPECT_EQ(music_.volumes, std::vector<int>{0});
}

// Because music_.ending puts the position near the end, sync is off after one frame, and the
// escape fades out instead of closing at once.
TEST_F(FrameStep, EscapeInTheLastSecondsFadesOverAboutASecondAndAQuarter) {
    state_.music = &source_;
    music_.ending = true;
    frame(16);
    ASSERT_FALSE(state_.demo.syncToMusic);
    latch_.finished = true;
    latch_.finishTime = state_.demo.demoTime;
    int frames = 0;
    // Each step is 50 ms. The assertion stops the loop after 100 frames if the show never closes.
    while (frame(50) == FrameOutcome::running) {
        ASSERT_LT(++frames, 100);
    }
    // 0.999 / 0.8 = 1.249 s: closed on the frame that passes it.
    EXPECT_NEAR(state_.demo.demoTime - latch_.finishTime, 1.25, 0.05);
    ASSERT_GE(music_.volumes.size(), 20u);
    // The volume must fall on every frame of the fade.
    for (size_t i = 1; i < music_.volumes.size(); ++i) {
        EXPECT_LT(music_.volumes[i], music_.volumes[i - 1]);
    }
    EXPECT_EQ(music_.volumes.back(), 0);
}

// Unsynced, 0.5 s after the finish time is expected to give 0.4, which is 0.8 per second. Ten
// seconds later the value holds at 1.0, and while synced it is 1.0 at once.
TEST_F(FrameStep, ClosingAmount) {
    latch_.finishTime = 10.0;
    state_.demo.demoTime = 10.5;
    state_.demo.syncToMusic = false;
    EXPECT_NEAR(closingAmount(state_, latch_), 0.4, 1e-6);
    state_.demo.demoTime = 20.0;
    EXPECT_EQ(closingAmount(state_, latch_), 1.0);
    state_.demo.demoTime = 10.5;
    state_.demo.syncToMusic = true;
    EXPECT_EQ(closingAmount(state_, latch_), 1.0);
}

}  // namespace
