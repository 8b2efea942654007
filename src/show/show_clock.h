#pragma once

#include "base/colour.h"
#include "base/random.h"

// Where the show clock and the step phase start: three seconds before the
// show's time 0.
inline constexpr double kShowStartTime = -3.0;
inline constexpr double kShowStartPhase = -0.3;

// The show's clock: what a frame drawn later depends on besides the show's
// loaded data. One owner moves it: advanceShowClock for a frame's step (drawn
// or not) and rewindShowClock for a start over, so the program, rehearsal and
// the capture tool keep it alike.
struct ShowClock {
    double showTime = kShowStartTime;    // the show clock
    double stepPhase = kShowStartPhase;  // advances 1.5 per second of unwarped time
    // The scenes' generator: reseeded by the frame step, by the camera's
    // shakes and by every random group of the scenes, which draw from it in
    // a fixed order.
    RandomGenerator random;
    // A stand-in for the C runtime's rand(): the same formula with its own
    // state from 1, never reseeded, so what it gives moves on every frame.
    // Only the first half's towers draw from it.
    RandomGenerator runtimeRandom;
};

// One frame's step of `dt` seconds of real time: the step phase moves by
// 1.5 dt, the show time by the warped step (warpFrameStep).
void advanceShowClock(ShowClock& clock, double dt);

// Back to where start-up leaves the clock: show time -3, step phase -0.3 and
// both generators at their first state.
void rewindShowClock(ShowClock& clock);

// The step of real time that takes the show time exactly to `showTime` (0 if
// it is there or past it already).
double stepToShowTime(const ShowClock& clock, double showTime);

// Whether a step of `dt` seconds of real time leaves the show time still
// before `showTime`.
bool stepStaysBefore(const ShowClock& clock, double dt, double showTime);

// The show clock runs a little faster than real time, faster still in a few
// windows, and slower near the end. Returns the step that `dt` of real time
// becomes at show time `showTime` (read before the step is added).
double warpFrameStep(double showTime, double dt);

// The opening tint: the picture starts with green and blue halved and reaches
// full colour near 8.5 s. Returns false once it is no longer drawn.
bool openingTint(double showTime, Rgb& colour);

// The closing fade to black, from fadeStart over 1 / fadeRate seconds. Returns
// false while nothing is faded yet.
bool closingFade(double showTime, double fadeStart, double fadeRate, Rgb& colour);
