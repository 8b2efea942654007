#pragma once

#include "demo/demo.h"

struct Shell;

// The shell's seam to the demo: once the window exists the shell starts the
// demo, and the main loop runs its frames while the window is not minimised.

// The one-time initialisation after the window's context exists: the
// off-screen surface, the card check, the show's data, the music, and the
// demo clock at 0. False when the show cannot start: the reason has been
// shown (a missing file or sound device; mpg123's reason for a music file it
// refused goes to standard error) or there is none to show (no off-screen
// surface).
bool initialiseDemo(Shell& shell, Demo& demo);

// Draws one frame into the window (not swapped) and says whether the show
// goes on, is over, or has completed its closing fade.
FrameOutcome runFrame(Shell& shell, Demo& demo);
