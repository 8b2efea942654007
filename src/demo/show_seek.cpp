/*
 * Moves the demo and show clocks together without drawing. advanceNearShowTime runs whole 1/60 s
 * steps while they stay before the target, and stepToShowTime gives the final partial step.
 * seekShowTime rewinds to the start first when the target lies behind, lands exactly on it, and
 * moves any seekable music to the new demo time. It then restarts the counter clock so the next
 * frame measures a normal step.
 */
#include "demo/show_seek.h"

#include <cmath>

void advanceUndrawn(DemoState& state, double step) {
    state.demo.demoTime += step;
    advanceShowClock(state.show->clock, step);
}

double stepToShowTime(const DemoState& state, double showTime) {
    return stepToShowTime(state.show->clock, showTime);
}

void advanceNearShowTime(DemoState& state, double showTime) {
    while (stepStaysBefore(state.show->clock, kSeekStep, showTime)) {
        advanceUndrawn(state, kSeekStep);
    }
}

void rewindClocks(DemoState& state) {
    rewindShowClock(state.show->clock);
    state.demo.demoTime = 0.0;
    state.demo.syncToMusic = true;
}

void seekShowTime(DemoState& state, double showTime) {
    // The clocks only run forward, so an earlier time is reached by replaying from the start. This
    // keeps the resulting state the same as for a forward seek.
    if (showTime < state.show->clock.showTime) {
        rewindClocks(state);
    }
    advanceNearShowTime(state, showTime);
    advanceUndrawn(state, stepToShowTime(state, showTime));
    if (state.music != nullptr && state.music->seek != nullptr) {
        const double rate = state.music->rate(state.music->self);
        // The sample index comes from the demo time, not the show time: demoTime 12.5 s at 44100
        // Hz seeks to sample 551250.
        state.music->seek(state.music->self,
                          static_cast<uint32_t>(std::llround(state.demo.demoTime * rate)));
    }
    // Without this restart, the next frame would measure all the real time the seek took as its
    // step.
    resetClock(state.clock, state.counter);
    state.clock.lastClock = readClock(state.clock, state.counter);
}
