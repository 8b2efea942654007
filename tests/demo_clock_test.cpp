/*
 * These tests cover measureFrameDelta, which turns the counter's advance into a frame step in
 * seconds. When a MusicSource is given, it also pulls demo time toward the music and reseeds the
 * generator. The fakes hand out function-pointer sources bound to themselves through a self
 * pointer, so a test can change their fields between frames. ClockFixture resets the clock and
 * reads it once, so the first frame measures from that reading. frame() moves the counter,
 * measures, and then adds the step to demoTime.
 */
#include <gtest/gtest.h>

#include "demo/demo_clock.h"

namespace {

// A counter the test moves by hand, at 1000 ticks a second.
struct FakeCounter {
    int64_t now = 5000;
    CounterSource source() {
        return CounterSource{this, [](void* s) { return static_cast<FakeCounter*>(s)->now; },
                             [](void*) { return int64_t{1000}; }};
    }
};

struct FakeMusic {
    uint32_t position = 0;
    uint32_t rate = 44100;
    // 240 seconds of samples at the 44100 rate.
    uint32_t length = 44100 * 240;
    MusicSource source() {
        MusicSource m;
        m.self = this;
        m.position = [](void* s) { return static_cast<FakeMusic*>(s)->position; };
        m.rate = [](void* s) { return static_cast<FakeMusic*>(s)->rate; };
        m.length = [](void* s) { return static_cast<FakeMusic*>(s)->length; };
        return m;
    }
};

struct ClockFixture {
    FakeCounter counter;
    CounterSource source = counter.source();
    ClockRecord clock;
    DemoClock demo;
    RandomGenerator generator;
    ClockFixture() {
        resetClock(clock, source);
        clock.lastClock = readClock(clock, source);
    }
    double frame(int64_t ticks, const MusicSource* music) {
        counter.now += ticks;
        const double step = measureFrameDelta(clock, source, demo, music, generator);
        demo.demoTime += step;
        return step;
    }
};

TEST(DemoClock, CounterStepsAndBackwardsCounter) {
    ClockFixture f;
    EXPECT_DOUBLE_EQ(f.frame(16, nullptr), 0.016);
    // A counter that moves backwards gives a step of 0 instead of a negative one.
    EXPECT_EQ(f.frame(-100, nullptr), 0.0);  // never negative
    EXPECT_DOUBLE_EQ(f.frame(20, nullptr), 0.020);
}

TEST(DemoClock, PullTowardTheMusic) {
    struct Case {
        const char* what;
        double demoTime;
        double musicSeconds;
        double expectedStep;
        bool syncAfter;
    };
    // A 1 s lag adds a tenth of the lag, figured in float precision (0.10000000149011612), to the
    // 0.01 counter step, and being 0.5 s ahead takes off 0.05. There is no pull once demoTime
    // passes 230 s. Music at 236 s of 240 is within the last five seconds, so sync switches off.
    const Case cases[] = {
        {"a 1 s lag adds a tenth", 10.0, 11.0, 0.01 + 0.10000000149011612, true},
        {"ahead of the music slows down", 10.0, 9.5, 0.01 - 0.05000000074505806, true},
        {"no correction after 230 s", 231.0, 233.0, 0.01, true},
        {"the last five seconds stop the pull", 100.0, 236.0, 0.01, false},
    };
    for (const Case& c : cases) {
        ClockFixture f;
        FakeMusic music;
        const MusicSource source = music.source();
        f.demo.demoTime = c.demoTime;
        // Seconds become samples, for example 11 s gives 485100.
        music.position = static_cast<uint32_t>(c.musicSeconds * 44100);
        EXPECT_NEAR(f.frame(10, &source), c.expectedStep, 1e-9) << c.what;
        EXPECT_EQ(f.demo.syncToMusic, c.syncAfter) << c.what;
    }
}

// Once switched off, sync stays off: music moved back to 10 s still gives the plain 0.01 step.
TEST(DemoClock, SyncStaysOffOnceTheEndIsNear) {
    ClockFixture f;
    FakeMusic music;
    const MusicSource source = music.source();
    music.position = 44100 * 236;
    f.frame(10, &source);
    ASSERT_FALSE(f.demo.syncToMusic);
    music.position = 44100 * 10;  // a later, smaller position changes nothing
    f.demo.demoTime = 5.0;
    EXPECT_NEAR(f.frame(10, &source), 0.01, 1e-12);
    EXPECT_FALSE(f.demo.syncToMusic);
}

TEST(DemoClock, MusicReseedsTheGeneratorAndSilenceDoesNot) {
    ClockFixture f;
    FakeMusic music;
    const MusicSource source = music.source();
    f.demo.demoTime = 1.5;
    f.frame(10, &source);
    RandomGenerator expected;
    // The expected seed is 1500000, matching the demo time of 1.5 s times a million. Fifty
    // showRand draws follow it.
    showSeed(expected, 1500000);
    for (int i = 0; i < 50; ++i) {
        showRand(expected);
    }
    EXPECT_EQ(f.generator.state, expected.state);

    // With no music, the generator keeps its seed of 77 and sync stays on.
    ClockFixture silent;
    showSeed(silent.generator, 77);
    silent.frame(10, nullptr);
    EXPECT_EQ(silent.generator.state, 77u);
    EXPECT_TRUE(silent.demo.syncToMusic);
}

// With a rate of 0 the music is ignored: the 40 s lag brings no pull and sync stays on.
TEST(DemoClock, ZeroRateKeepsTheCounterClock) {
    ClockFixture f;
    FakeMusic music;
    music.rate = 0;
    music.position = 44100 * 50;
    const MusicSource source = music.source();
    f.demo.demoTime = 10.0;
    EXPECT_DOUBLE_EQ(f.frame(10, &source), 0.01);
    EXPECT_TRUE(f.demo.syncToMusic);
}

}  // namespace
