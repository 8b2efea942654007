#pragma once

#include <cstdint>

#include "demo/frame_step.h"

// Frames drawn at steps the caller chooses instead of as time passes (the
// capture tool, the page's capture mode): the demo's counter is a tick count
// in nanoseconds that only these functions move.

// A counter that reads `ticks`.
CounterSource fixedStepCounter(int64_t& ticks);

// Draws the frame `step` seconds of demo time after the last one.
FrameOutcome drawFixedStep(DemoState& state, int64_t& ticks, const ClosingLatch& latch,
                           const Variant& variant, double step);

// Draws the frame at `showTime` exactly: the clocks run forward in the
// show's seek steps, undrawn, and the drawn step lands on it.
FrameOutcome drawAtShowTime(DemoState& state, int64_t& ticks, const ClosingLatch& latch,
                            const Variant& variant, double showTime);
