#pragma once

#include <string>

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
