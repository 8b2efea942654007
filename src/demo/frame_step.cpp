/*
 * Runs one frame of the demo. startDemoClock zeroes demo time and the marked point. stepFrame
 * measures the step, zeroes it while held, advances demo time and fetches the spectrum. It then
 * sets blending and multisampling, lets the show render, and finally checks the variant's end time
 * and the closing latch. closingAmount turns demo time since the latch's finish into the fade
 * amount that drives both the music volume and the overlay.
 */
#include "demo/frame_step.h"

#include <GL/gl.h>

#include <algorithm>

#include "demo/closing_overlay.h"

void startDemoClock(DemoState& state) {
    resetClock(state.clock, state.counter);
    state.clock.lastClock = readClock(state.clock, state.counter);
    state.demo.demoTime = 0.0;
    std::fill(std::begin(state.frame.markedPoint), std::end(state.frame.markedPoint), 0.0);
}

double closingAmount(const DemoState& state, const ClosingLatch& latch) {
    // The fade runs linearly from the finish time: with finishTime 10, closingRate 0.5 and
    // demoTime 10.5, the progress is 0.25. Before finishTime it is negative and clamps to 0.
    const double progress = (state.demo.demoTime - latch.finishTime) * latch.closingRate;
    double a = std::clamp(progress, 0.0, 1.0);
    // While the clock still follows the music, the amount jumps straight to 1. The first closing
    // frame then silences the music and returns closed.
    if (state.demo.syncToMusic) {
        a = 1.0;
    }
    return a;
}

FrameOutcome stepFrame(DemoState& state, const ClosingLatch& latch, const Variant& variant) {
    // A throwaway generator lets measureFrameDelta reseed something even when there is no show
    // yet.
    RandomGenerator noShow;  // without a show the reseed has nothing to reach
    measureFrameDelta(state.clock, state.counter, state.demo, state.music,
                      state.show != nullptr ? state.show->clock.random : noShow);
    // The step is zeroed after it is measured, so the counter clock keeps up with real time while
    // held. Resuming then gives an ordinary step rather than the whole paused span.
    if (state.held) {
        state.demo.frameDelta = 0.0;
    }
    std::fill(std::begin(state.frame.controlValues), std::end(state.frame.controlValues), 0.0);
    state.demo.demoTime += state.demo.frameDelta;
    if (state.music != nullptr) {
        state.music->spectrum(state.music->self, state.frame.spectrum);
    }

    glBlendFunc(GL_ONE, GL_ONE);
    if (variant.multisampleEnabled) {
        glEnable(GL_MULTISAMPLE);
    } else {
        glDisable(GL_MULTISAMPLE);
    }
    if (state.show != nullptr && state.context != nullptr) {
        renderFrame(*state.show, state.demo.frameDelta, *state.context, state.frame);
    }

    // A variant with endOnlyWithMusic never reaches showOver while the music is off.
    const bool endApplies = !variant.endOnlyWithMusic || state.music != nullptr;
    if (endApplies && state.demo.demoTime > variant.endTime) {
        return FrameOutcome::showOver;
    }
    if (latch.finished) {
        const double a = closingAmount(state, latch);
        if (state.music != nullptr) {
            // The volume falls as the fade rises: a = 0.25 gives 255 - 63.75 = 191.25, truncated
            // to 191.
            state.music->setVolume(state.music->self, static_cast<int>(255.0 - a * 255.0));
        }
        drawClosingOverlay(a);
        // The threshold is 0.999 rounded to float precision and compared as a double.
        if (a > static_cast<double>(0.999f)) {
            return FrameOutcome::closed;
        }
    }
    return FrameOutcome::running;
}
