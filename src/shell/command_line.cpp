/*
 * Turns the program's arguments into a CommandLine, checking each value as it is read, gives the
 * usage text, and maps the result onto Settings by the size rules the setup dialog uses.
 * parseCommandLine starts from a default CommandLine, walks the arguments once and stops at the
 * first bad one with its reason in error; parseSize and parseShowTime check the numbers it reads.
 * applyCommandLine is the step after a successful parse and needs the display mode list only when
 * no size was given.
 */
#include "shell/command_line.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "shell/setup_dialog.h"

namespace {

// The largest window side taken from --size: beyond any display, and far
// from where sizes multiply past an int.
constexpr long kLargestSide = 16384;

// Needs a number, 'x', a number and nothing after: "1280x720" gives 1280 and 720, while "1280x",
// "1280X720" or "1280x720p" fail and leave width and height unchanged.
bool parseSize(const char* text, int& width, int& height) {
    char* end = nullptr;
    // Cleared so an out-of-range strtol result, which sets ERANGE, is told apart from a real
    // value; the second strtol runs only when the first left errno at 0.
    errno = 0;
    const long w = std::strtol(text, &end, 10);
    if (end == text || *end != 'x' || errno != 0) {
        return false;
    }
    const char* rest = end + 1;
    const long h = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\0' || errno != 0) {
        return false;
    }
    if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool parseShowTime(const char* text, double& time) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // The whole text must be one finite number; strtod also takes forms like "1e2", giving 100,
    // which lies within -3 to 250.
    if (end == text || *end != '\0' || !std::isfinite(value)) {
        return false;
    }
    if (value < kEarliestShowTime || value > kLatestShowTime) {
        return false;
    }
    time = value;
    return true;
}

}  // namespace

bool parseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error) {
    // Resetting first means nothing from an earlier parse survives; a repeated option simply
    // overwrites its earlier value.
    line = CommandLine{};
    for (int i = 0; i < argc; ++i) {
        const char* arg = argv[i];
        // Options with a value take it from the next argument or after '='.
        auto value = [&](const char* name) -> const char* {
            const size_t length = std::strlen(name);
            if (std::strncmp(arg, name, length) == 0 && arg[length] == '=') {
                return arg + length + 1;
            }
            if (std::strcmp(arg, name) == 0 && i + 1 < argc) {
                return argv[++i];
            }
            return nullptr;
        };
        // Matches only the whole option name, alone or before '=', so "--database" falls through
        // to the unknown-argument error.
        auto named = [&](const char* name) {
            const size_t length = std::strlen(name);
            return std::strncmp(arg, name, length) == 0 &&
                   (arg[length] == '\0' || arg[length] == '=');
        };

        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            line.help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            line.version = true;
        } else if (std::strcmp(arg, "--windowed") == 0) {
            // Each dialog choice also sets skipDialog; --rehearse, --timings, --data and --from do
            // not, so on their own they leave the dialog in place.
            line.windowed = line.skipDialog = true;
        } else if (std::strcmp(arg, "--fullscreen") == 0) {
            line.fullscreen = line.skipDialog = true;
        } else if (std::strcmp(arg, "--no-music") == 0) {
            line.noMusic = line.skipDialog = true;
        } else if (std::strcmp(arg, "--16x9") == 0) {
            line.force16x9 = line.skipDialog = true;
        } else if (std::strcmp(arg, "--rehearse") == 0) {
            line.rehearse = true;
        } else if (std::strcmp(arg, "--timings") == 0) {
            line.timings = true;
        } else if (named("--data")) {
            const char* dir = value("--data");
            // A name that looks like an option is a mistyped command line.
            if (dir == nullptr || *dir == '\0' || *dir == '-') {
                // A value starting with '-' is quoted back: "--data --size" reports "--data needs
                // a directory, not '--size'", that argument having been consumed already.
                error = dir != nullptr && *dir == '-'
                            ? std::string("--data needs a directory, not '") + dir + "'"
                            : "--data needs a directory";
                return false;
            }
            line.dataDirectory = dir;
        } else if (named("--size")) {
            const char* size = value("--size");
            if (size == nullptr || !parseSize(size, line.width, line.height)) {
                error = "--size needs WIDTHxHEIGHT, each from 1 to 16384 (e.g. 1280x720)";
                return false;
            }
            line.skipDialog = true;
        } else if (named("--from")) {
            const char* time = value("--from");
            if (time == nullptr || !parseShowTime(time, line.from)) {
                error = "--from needs a show time in seconds from -3 to 250";
                return false;
            }
            line.fromGiven = true;
        } else {
            error = std::string("unknown argument '") + arg + "'";
            return false;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (line.windowed && line.fullscreen) {
        error = "--windowed and --fullscreen exclude each other";
        return false;
    }
    return true;
}

std::string usageText(const char* programName) {
    return std::string("Usage: ") + programName +
           " [OPTION]...\n"
           "Plays the show: a setup dialog, then the picture and the music until the\n"
           "end or Escape. Any of the choices below skips the dialog.\n"
           "\n"
           "  --windowed          in a window (the dialog's \"Windowed\")\n"
           "  --fullscreen        full screen (the default)\n"
           "  --size WxH          the window or display mode (default: the dialog's)\n"
           "  --no-music          without the music\n"
           "  --16x9              force a 16:9 picture\n"
           "  --data DIR          the data directory (else QUILLASTRA_DATA, then data/\n"
           "                      or ../share/quillastra beside the program, then the\n"
           "                      working directory)\n"
           "  --from T            start at show time T seconds, the music with it\n"
           "  --rehearse          keys for rehearsal: Space pause, Left/Right 5 s,\n"
           "                      Page Up/Down 30 s, [ and ] mark a span, L loops it\n"
           "  --timings           print how long each step from \"Run\" to the first\n"
           "                      frame took, to standard error\n"
           "  -h, --help          print this help and exit\n"
           "      --version       print the version and exit\n"
           "\n"
           "Exit status: 0 at the end of the show, after Escape, Quit or the close\n"
           "box; 1 when it cannot start (no display, no window, missing or broken\n"
           "data, no sound), after its message; 2 for a bad command line.\n";
}

// force16x9 and fullscreen are stored before applyModeSize, which reads both: "--16x9 --windowed
// --size 1280x1024" gives a 1280 x 720 window drawing 1280 x 720. Full screen holds unless
// --windowed was given.
bool applyCommandLine(const CommandLine& line, const DisplayModeList& modes, Settings& settings) {
    settings.musicEnabled = !line.noMusic;
    settings.fullscreen = !line.windowed;
    settings.force16x9 = line.force16x9;
    if (line.width > 0) {
        applyModeSize(settings, line.width, line.height);
        return true;
    }
    // Without --size the dialog's default mode is used; an empty list gives -1 and so false, with
    // the music, full-screen and 16:9 flags already written to settings.
    const int mode = defaultDisplayMode(modes);
    if (mode < 0 || mode >= static_cast<int>(modes.size())) {
        return false;
    }
    applyModeSize(settings, modes[mode].width, modes[mode].height);
    return true;
}
