#pragma once

#include "shell/capture_text.h"

struct Shell;

// The shell's seam to the show's frame driver: window creation ends with
// initialiseDemo, the main loop calls runFrame while the window is not
// minimised and reads the demo time for the Escape latch, and a middle-button
// capture reads the current values. They work on the process-wide demo state.

// The one-time initialisation after the window's context exists: the
// off-screen surface, the card check, the show's data, the music, and the
// demo clock at 0. A missing file or sound device ends the process with its
// message.
bool initialiseDemo(Shell& shell);

// Draws one frame into the window (not swapped); ends the process when the
// show is over or its closing fade is complete.
void runFrame(Shell& shell);

// When the window is closed: stops the music and lets the show go, before
// the window and its context are released.
void releaseDemo(Shell& shell);

double currentDemoTime(const Shell& shell);

CaptureValues currentCaptureValues(const Shell& shell);
