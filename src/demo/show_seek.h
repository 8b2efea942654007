#pragma once

#include "demo/frame_step.h"

// Moving the show to a show time without drawing the frames between, as the
// capture tool renders a frame at a show time and as rehearsal seeks: the
// demo and show clocks integrated in steps of 1/60 s of demo time, so a seek
// lands on the same clocks (and the same random layouts) every time.

inline constexpr double kSeekStep = 1.0 / 60.0;

// Runs the demo and show clocks forward by `step` seconds of demo time,
// undrawn.
void advanceUndrawn(DemoState& state, double step);

// The step of demo time that takes the show clock from where it is exactly to
// `showTime` (0 if it is there or past it already).
double stepToShowTime(const DemoState& state, double showTime);

// Runs the clocks forward in seek steps while a whole step stays before
// `showTime`; the step to land on it exactly is left to the caller (drawn by
// the capture tool, undrawn by a seek).
void advanceNearShowTime(DemoState& state, double showTime);

// Both clocks back where start-up left them: the show clock rewound (with
// its generators), demo time 0 and following the music again.
void rewindClocks(DemoState& state);

// The show at `showTime` exactly: forward from where it is, or from the start
// of the show (rewindClocks) when the time lies behind it. The music, if any,
// is moved to the new demo time, and the counter clock restarts there, so the
// next frame's step is a frame's.
void seekShowTime(DemoState& state, double showTime);
