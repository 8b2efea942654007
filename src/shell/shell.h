#pragma once

#include <string>

#include "demo/demo.h"
#include "demo/rehearsal.h"
#include "demo/variant.h"
#include "platform/platform.h"
#include "shell/command_line.h"
#include "shell/display_modes.h"
#include "shell/settings.h"
#include "shell/start_timings.h"
#include "shell/surface_record.h"

// What the shell works on, handed around by reference: the program's variant,
// the platform, and the shell's own records. A program's main owns one (and
// the Demo it runs); each test shell has its own.
struct Shell {
    const Variant& variant;
    Platform& platform;
    Settings settings{};
    SurfaceRecord surfaces{};
    DisplayModeList displayModes{};
    std::string captureLog{};  // the author captures, for the clipboard at the close
    CommandLine launch{};      // what the program was started with
    Rehearsal rehearsal{};     // with --rehearse: pause, seek and loop keys
    StartTimings timings{};    // with --timings
};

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
