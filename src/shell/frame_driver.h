#pragma once

#include "demo/frame_step.h"
#include "shell/capture_text.h"

struct Shell;

// The shell's seam to the show's frame driver: the shell starts the demo once
// the window exists, the main loop calls runFrame while the window is not
// minimised and reads the demo time for the Escape latch, and a middle-button
// capture reads the current values. They work on the process-wide demo state.

// The one-time initialisation after the window's context exists: the
// off-screen surface, the card check, the show's data, the music, and the
// demo clock at 0. False when the show cannot start: the reason has been
// shown (a missing file or sound device) or there is none to show (no
// off-screen surface), and exitCode is what the process ends with.
bool initialiseDemo(Shell& shell, int& exitCode);

// Draws one frame into the window (not swapped) and says whether the show
// goes on, is over, or has completed its closing fade.
FrameOutcome runFrame(Shell& shell);

// When the window is closed: stops the music and lets the show go, before
// the window and its context are released.
void releaseDemo(Shell& shell);

double currentDemoTime(const Shell& shell);

CaptureValues currentCaptureValues(const Shell& shell);
