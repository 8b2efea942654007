/*
 * Draws frames at caller-chosen steps using a counter that reads a tick count instead of real
 * time. drawFixedStep restarts the counter clock at the current ticks and then adds the step, so
 * stepFrame measures exactly that step. drawAtShowTime first runs the clocks forward undrawn in
 * seek steps, then draws the last partial step.
 */
#include "demo/fixed_steps.h"

#include <cmath>

#include "demo/show_seek.h"

namespace {

constexpr int64_t kTicksPerSecond = 1000000000;

}  // namespace

CounterSource fixedStepCounter(int64_t& ticks) {
    return CounterSource{&ticks, [](void* t) { return *static_cast<int64_t*>(t); },
                         [](void*) { return kTicksPerSecond; }};
}

FrameOutcome drawFixedStep(DemoState& state, int64_t& ticks, const ClosingLatch& latch,
                           const Variant& variant, double step) {
    // The clock record restarts where the undrawn steps left the demo time.
    const double demoTime = state.demo.demoTime;
    resetClock(state.clock, state.counter);
    state.clock.lastClock = readClock(state.clock, state.counter);
    state.demo.demoTime = demoTime;
    // The step in nanoseconds, rounded to whole ticks: a step of 1/60 s adds llround(16666666.67)
    // = 16666667 ticks.
    ticks += std::llround(step * kTicksPerSecond);
    return stepFrame(state, latch, variant);
}

FrameOutcome drawAtShowTime(DemoState& state, int64_t& ticks, const ClosingLatch& latch,
                            const Variant& variant, double showTime) {
    advanceNearShowTime(state, showTime);
    return drawFixedStep(state, ticks, latch, variant, stepToShowTime(state, showTime));
}
