#pragma once

#include "demo/demo.h"
#include "shell/settings.h"
#include "shell/shell.h"

// The exit code of every start-up failure after its message (no display, no
// window, missing or broken data, no sound): scripts can tell it from an
// ordinary end, Quit and the close box, which end with 0.
inline constexpr int kStartFailedExitCode = 1;

// The whole life of the process: resolutions, setup dialog, window and
// context, the start of the demo, then the main loop until the window is
// closed. Returns the exit code of an ordinary end. The dialog's "Quit", a
// demo that cannot start, the end of the show and the completed closing fade
// end the process here, through the platform's process exit, with their codes.
int runShell(Shell& shell, Demo& demo);

// One pass of the main loop with an empty event queue: a frame while the
// window is not minimised, the Escape latch (also while minimised), the swap.
// A frame that ends the show returns at once, without the latch or the swap.
FrameOutcome idlePass(Shell& shell, Demo& demo);

// Sets the closing latch the first time Escape is seen down, or was pressed
// since the last pass however short the press (a tap between two slow frames).
void latchEscape(Settings& settings, double demoTime);
