#pragma once

#include "base/colour.h"

// Where the show clock and the step phase start: three seconds before the
// show's time 0.
inline constexpr double kShowStartTime = -3.0;
inline constexpr double kShowStartPhase = -0.3;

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
