#include "demo/show_seek.h"

#include <algorithm>
#include <cmath>

#include "show/show_clock.h"

void advanceUndrawn(DemoState& state, double step) {
    Show& show = *state.show;
    state.demo.demoTime += step;
    show.stepPhase += 1.5 * step;
    show.showTime += warpFrameStep(show.showTime, step);
}

double stepToShowTime(const DemoState& state, double showTime) {
    const Show& show = *state.show;
    return std::max(0.0, (showTime - show.showTime) / warpFrameStep(show.showTime, 1.0));
}

void advanceNearShowTime(DemoState& state, double showTime) {
    const Show& show = *state.show;
    while (show.showTime + warpFrameStep(show.showTime, kSeekStep) < showTime) {
        advanceUndrawn(state, kSeekStep);
    }
}

void seekShowTime(DemoState& state, double showTime) {
    Show& show = *state.show;
    if (showTime < show.showTime) {
        show.showTime = kShowStartTime;
        show.stepPhase = kShowStartPhase;
        state.demo.demoTime = 0.0;
        state.demo.syncToMusic = true;
    }
    advanceNearShowTime(state, showTime);
    advanceUndrawn(state, stepToShowTime(state, showTime));
    if (state.music != nullptr && state.music->seek != nullptr) {
        const double rate = state.music->rate(state.music->self);
        state.music->seek(state.music->self,
                          static_cast<uint32_t>(std::llround(state.demo.demoTime * rate)));
    }
    resetClock(state.clock, state.counter);
    state.clock.lastClock = readClock(state.clock, state.counter);
}
