#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "demo/rehearsal.h"
#include "demo/show_seek.h"

namespace {

// The clocks of a show that was never drawn: a seek and the rehearsal keys
// need only them (no music, a counter that stands still).
struct Clocks {
    Clocks() {
        state.show = std::make_unique<Show>();
        state.counter = CounterSource{&ticks, [](void* t) { return *static_cast<int64_t*>(t); },
                                      [](void*) { return int64_t{1000}; }};
        rehearsal.enabled = true;
    }
    int64_t ticks = 0;
    DemoState state;
    Rehearsal rehearsal;
};

TEST(Rehearsal, SeeksLandExactlyAndTheSamePathWhicheverWayTheyCome) {
    Clocks fresh;
    seekShowTime(fresh.state, 120.0);
    EXPECT_DOUBLE_EQ(fresh.state.show->clock.showTime, 120.0);

    // Back from further on: the clocks start over, so demo time, step phase
    // and the towers' generator (drawn from on the frames shown meanwhile)
    // are those of the fresh seek, to the bit.
    Clocks back;
    seekShowTime(back.state, 180.0);
    showRand(back.state.show->clock.runtimeRandom);
    seekShowTime(back.state, 120.0);
    EXPECT_EQ(back.state.show->clock.showTime, fresh.state.show->clock.showTime);
    EXPECT_EQ(back.state.demo.demoTime, fresh.state.demo.demoTime);
    EXPECT_EQ(back.state.show->clock.stepPhase, fresh.state.show->clock.stepPhase);
    EXPECT_EQ(back.state.show->clock.runtimeRandom.state,
              fresh.state.show->clock.runtimeRandom.state);
    EXPECT_LT(back.state.demo.demoTime, 120.0);  // the show clock runs ahead

    const struct {
        RehearsalKey key;
        double from, to;
    } seeks[] = {
        {RehearsalKey::forward5, 100.0, 105.0},
        {RehearsalKey::back5, 100.0, 95.0},
        {RehearsalKey::forward30, 100.0, 130.0},
        {RehearsalKey::back30, 100.0, 70.0},
        {RehearsalKey::back30, 10.0, kRehearsalEarliest},
        {RehearsalKey::forward30, 230.0, kRehearsalLatest},
    };
    for (const auto& s : seeks) {
        Clocks c;
        seekShowTime(c.state, s.from);
        pressRehearsalKey(c.rehearsal, c.state, s.key);
        EXPECT_NEAR(c.state.show->clock.showTime, s.to, 1e-9) << s.from;
    }
}

TEST(Rehearsal, PauseHoldsTheClocksAndLoopGoesBackToTheMark) {
    Clocks c;
    seekShowTime(c.state, 50.0);
    pressRehearsalKey(c.rehearsal, c.state, RehearsalKey::pause);
    EXPECT_TRUE(c.state.held);
    pressRehearsalKey(c.rehearsal, c.state, RehearsalKey::markIn);
    pressRehearsalKey(c.rehearsal, c.state, RehearsalKey::forward5);
    pressRehearsalKey(c.rehearsal, c.state, RehearsalKey::markOut);
    pressRehearsalKey(c.rehearsal, c.state, RehearsalKey::loop);
    EXPECT_TRUE(c.rehearsal.looping);
    pressRehearsalKey(c.rehearsal, c.state, RehearsalKey::pause);
    EXPECT_FALSE(c.state.held);

    // At the span's end the next frame starts again at its beginning.
    rehearsalBeforeFrame(c.rehearsal, c.state);
    EXPECT_DOUBLE_EQ(c.state.show->clock.showTime, 50.0);
    advanceUndrawn(c.state, 1.0);
    rehearsalBeforeFrame(c.rehearsal, c.state);
    EXPECT_GT(c.state.show->clock.showTime, 50.5);  // inside the span: left alone

    // A loop needs a span: marks out of order are none.
    Clocks d;
    seekShowTime(d.state, 50.0);
    pressRehearsalKey(d.rehearsal, d.state, RehearsalKey::markOut);
    pressRehearsalKey(d.rehearsal, d.state, RehearsalKey::forward5);
    pressRehearsalKey(d.rehearsal, d.state, RehearsalKey::markIn);
    pressRehearsalKey(d.rehearsal, d.state, RehearsalKey::loop);
    EXPECT_FALSE(d.rehearsal.looping);
}

}  // namespace
