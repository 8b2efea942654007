#pragma once

#include <string>

#include "shell/display_modes.h"
#include "shell/settings.h"

// What the show was started with. With no argument at all the setup dialog
// asks; any of the choices (--windowed, --fullscreen, --size, --no-music,
// --16x9) stands in for it, the others keeping the dialog's defaults.
struct CommandLine {
    bool help = false;
    bool version = false;
    std::string dataDirectory;  // --data DIR; empty: looked for

    bool skipDialog = false;  // a choice was given
    bool windowed = false;
    bool fullscreen = false;
    int width = 0;  // --size WxH; 0: the dialog's default mode
    int height = 0;
    bool noMusic = false;
    bool force16x9 = false;

    bool fromGiven = false;  // --from T: start at show time T
    double from = 0.0;
    bool rehearse = false;  // --rehearse: the keys for tuning the show
    bool timings = false;   // --timings: the start-up's phases on standard error
};

// The show times --from accepts: the whole show, from its first frame.
inline constexpr double kEarliestShowTime = -3.0;
inline constexpr double kLatestShowTime = 250.0;

// Parses the arguments after the program name. An unknown or malformed
// argument gives false and says why in `error`.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error);

// The usage text, for --help (standard output) and for a bad argument
// (standard error).
std::string usageText(const char* programName);

// The settings the dialog would store for the command line's choices: its
// defaults where a choice is not given, its default mode where no size is,
// and its rules for "Force 16:9". A full-screen size the display does not
// offer is asked about when the window is made, as after the dialog. False
// when there is no size to use (no --size and no display mode).
bool applyCommandLine(const CommandLine& line, const DisplayModeList& modes, Settings& settings);
