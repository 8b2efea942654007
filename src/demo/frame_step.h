#pragma once

#include <memory>

#include "demo/closing_latch.h"
#include "demo/demo_clock.h"
#include "demo/variant.h"
#include "render/render_context.h"
#include "show/frame_record.h"
#include "show/show.h"

// Everything one frame works on: the clock, the music (null when it is off),
// the frame record, the show and its render context (large, so on the heap).
struct DemoState {
    ClockRecord clock;
    DemoClock demo;
    FrameRecord frame;
    CounterSource counter;
    const MusicSource* music = nullptr;
    std::unique_ptr<Show> show;
    std::unique_ptr<RenderContext> context = std::make_unique<RenderContext>();
    bool held = false;  // rehearsal's pause: frames are drawn, no time passes
};

enum class FrameOutcome {
    running,
    showOver,  // the demo time passed the end: the process ends at once
    closed,    // the closing fade after Escape is complete
};

// Restarts the clock at the end of initialisation: demo time 0.
void startDemoClock(DemoState& state);

// One frame: measure the step, advance the demo time, hand the spectrum to the
// frame record, let the show draw, then test the two ends of the show (the
// variant's end time; the closing latch) and play the closing
// fade (volume and overlay). Nothing here ends the process.
FrameOutcome stepFrame(DemoState& state, const ClosingLatch& latch, const Variant& variant);

// The closing fade's amount for the current demo time: 1 on the very first
// closing frame while the clock still follows the music (or music is off).
double closingAmount(const DemoState& state, const ClosingLatch& latch);
