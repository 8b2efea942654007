// quillastra-layer-capture: frames of the show drawn through the GL 1.x layer
// over OpenGL ES 3 (EGL, no display), each as quillastra-capture draws the
// frame at that show time with the desktop driver: what the browser build
// draws, to compare and to look at.
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/png_writer.h"
#include "demo/demo_start.h"
#include "platform/data_directory.h"
#include "show_session.h"
#include "tool_command_line.h"

namespace {

// Used for every refusal and for answering --help and --version.
constexpr ToolHelp kHelp = {
    "quillastra-layer-capture",
    "Usage: quillastra-layer-capture --out DIR [OPTION]... T...\n",
    "Draws the show's frames through the GL 1.x layer over OpenGL ES 3 (no\n"
    "display), as the browser build draws them: DIR/frame-T.png, the frame at\n"
    "show time T (seconds from -3 to 300), for each T, as quillastra-capture\n"
    "--time T draws it with the desktop driver.\n"
    "\n"
    "  --out DIR         the directory the pictures go to (it must exist)\n"
    "  --size WxH        the picture size, from 16x16 to 8192x8192 (default\n"
    "                    1280x720)\n"
    "  --single-sample   the single-sample program's frames\n"
    "  --data DIR        the data directory (looked for as the show looks)\n"
    "  -h, --help        print this help and exit\n"
    "      --version     print the version and exit\n"
    "\n"
    "Exit status: 0 when every picture is written, 1 when one cannot be, 2 for a\n"
    "bad command line.\n",
};

struct Options {
    std::string outDir;
    int width = 1280;
    int height = 720;
    bool singleSample = false;
    std::string dataDir;
    // Kept as typed, since each becomes part of its picture's file name; they are parsed again
    // when drawn.
    std::vector<std::string> times;
};

bool reject(const std::string& why) {
    refuseCommandLine(kHelp, why);
    return false;
}

// Accepts only a finite number from -3 to 300 that uses all of the text: "1e1" passes as 10, while
// "inf", "2s" and "" fail.
bool showTime(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(value) && value >= -3.0 && value <= 300.0;
}

// Needs an 'x' with a number on each side, each read completely by from_chars: "640x480" passes,
// "640x" fails, and a second x stops the height short of the end.
bool size(const char* text, int& width, int& height) {
    const char* cross = std::strchr(text, 'x');
    const char* end = text + std::strlen(text);
    if (cross == nullptr) {
        return false;
    }
    const auto w = std::from_chars(text, cross, width);
    const auto h = std::from_chars(cross + 1, end, height);
    return w.ec == std::errc() && w.ptr == cross && h.ec == std::errc() && h.ptr == end &&
           width >= 16 && height >= 16 && width <= 8192 && height <= 8192;
}

// Parses the command line; false with `exitCode` set when the program ends
// here (--help, --version or a wrong argument).
bool parse(int argc, char** argv, Options& options, int& exitCode) {
    // Starts as the bad-command-line code, which every reject below leaves in place; only --help
    // and --version replace it.
    exitCode = kBadCommandLine;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const StandardOption standard = standardOption(arg);
        double t = 0.0;
        if (standard != StandardOption::none) {
            exitCode = answerStandardOption(kHelp, standard);
            return false;
        } else if (std::strcmp(arg, "--single-sample") == 0) {
            options.singleSample = true;
        } else if (showTime(arg, t)) {
            options.times.emplace_back(arg);  // a show time, negative ones too
        } else if (!looksLikeOption(arg)) {
            return reject(std::string("a show time is seconds from -3 to 300, not '") + arg + "'");
        } else if (i + 1 >= argc) {
            return reject(std::string("missing value or unknown argument '") + arg + "'");
        } else if (std::strcmp(arg, "--out") == 0 || std::strcmp(arg, "--data") == 0) {
            const char* value = argv[++i];
            if (looksLikeOption(value) || *value == '\0') {
                return reject(std::string(arg) + " takes a directory name, not '" + value + "'");
            }
            (arg[2] == 'o' ? options.outDir : options.dataDir) = value;
        } else if (std::strcmp(arg, "--size") == 0) {
            if (!size(argv[++i], options.width, options.height)) {
                return reject(std::string("--size takes WxH from 16x16 to 8192x8192, not '") +
                              argv[i] + "'");
            }
        } else {
            return reject(std::string("unknown argument '") + arg + "'");
        }
    }
    // If both are missing, only the missing --out is reported.
    if (options.outDir.empty() || options.times.empty()) {
        return reject(options.outDir.empty() ? "--out DIR is needed" : "no show time given");
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    int exitCode = 0;
    if (!parse(argc, argv, options, exitCode)) {
        return exitCode;
    }
    // Made absolute now, because the chdir into the data directory below would change what a
    // relative path means.
    const std::filesystem::path out = std::filesystem::absolute(options.outDir);
    std::error_code unknown;
    // The error_code form reports a missing or unreadable path as false instead of throwing.
    if (!std::filesystem::is_directory(out, unknown)) {
        std::fprintf(stderr, "quillastra-layer-capture: no directory %s\n", out.c_str());
        return 1;
    }
    // The data directory must hold every file the show loads plus the music file.
    std::vector<std::string> required = showDataFiles();
    required.emplace_back(musicFile);
    const DataLookup data = findDataDirectory(processDataSearch(options.dataDir), required);
    if (data.directory.empty() || chdir(data.directory.c_str()) != 0) {
        std::fprintf(stderr, "quillastra-layer-capture: %s\n",
                     data.directory.empty() ? data.message.c_str() : "cannot enter the data");
        return 1;
    }
    ShowSession session;
    std::string error;
    if (!openShowSession(session, options.width, options.height, options.singleSample,
                         "quillastra-layer-capture", error)) {
        std::fprintf(stderr, "%s", error.c_str());
        // The session is closed on this failure path as well as after drawing.
        closeShowSession(session);
        return 1;
    }
    int result = 0;
    std::vector<uint8_t> pixels;
    for (const std::string& text : options.times) {
        // Rewound before each frame, so every picture is drawn from the show's start as a single
        // capture of that time would be, whatever order the times come in.
        rewindShowSession(session);
        // parse kept only texts that showTime accepted, so each one reads back as the checked
        // number.
        drawFrameAtShowTime(session, std::strtod(text.c_str(), nullptr));
        readFrame(session, pixels, 3);
        // The name uses the time as typed, so "2.50" and "2.5" make two files of the same frame.
        const std::string path = (out / ("frame-" + text + ".png")).string();
        if (!writePng(path, pixels.data(), options.width, options.height, 3, true)) {
            std::fprintf(stderr, "quillastra-layer-capture: cannot write %s\n", path.c_str());
            result = 1;
            // The first failed write stops the remaining frames; pictures already written stay.
            break;
        }
    }
    closeShowSession(session);
    return result;
}
