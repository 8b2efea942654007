#pragma once

#include "shell/capture_text.h"

struct Shell;

// The shell's seam to the show's frame driver: window creation ends with
// initialiseDemo, the main loop calls runFrame while the window is not
// minimised and reads the demo time for the Escape latch, and a middle-button
// capture reads the current values. frame_driver.cpp is the stand-in that
// only clears the window; the frame driver replaces that file.

// The one-time initialisation after the window's context exists.
bool initialiseDemo(Shell& shell);

// Draws one frame into the window (not swapped).
void runFrame(Shell& shell);

double currentDemoTime(const Shell& shell);

CaptureValues currentCaptureValues(const Shell& shell);
