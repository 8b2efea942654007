/*
 * Reads the capture tool's command line into CaptureOptions, choosing between one frame at a show
 * time and a span of frames. parseCaptureOptions takes the arguments in order, checking each value
 * with number, wholeNumber or size and refusing through reject. After the loop it checks how the
 * options combine: a span or --time but not both, --out with --time, no --crf with --lossless, and
 * a span inside the chosen program's end time. exitCode starts at kBadCommandLine and only the
 * standard options change it.
 */
#include "capture_options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "demo/variant.h"
#include "tool_command_line.h"

namespace {

// The ranges stated in this text match the checks in parseCaptureOptions; a change to one needs
// the same change in the other.
constexpr ToolHelp kHelp = {
    "quillastra-capture",
    "Usage: quillastra-capture --time T --out FRAME.png [OPTION]...\n"
    "  or:  quillastra-capture --video SHOW.mp4 [OPTION]...\n"
    "  or:  quillastra-capture --profile FILE | --stats FILE [OPTION]...\n",
    "Renders the show with no display, through the same frame driver and show\n"
    "code the show program runs: one frame at a show time to a PNG picture, or\n"
    "the frames from one demo time to another to a video with the soundtrack.\n"
    "The data is looked for as the show looks for it.\n"
    "\n"
    "  --time T          the show time of the one frame, seconds from -3 to 300\n"
    "  --out FILE        the PNG picture of that frame\n"
    "  --video FILE      the video (H.264 and AAC through ffmpeg)\n"
    "  --size WxH        the picture size, even, from 16x16 to 8192x8192\n"
    "                    (default 1280x720)\n"
    "  --fps N           frames per second of a span, 1 to 240 (default 30)\n"
    "  --from A          demo time of a span's first frame (default 0)\n"
    "  --to B            demo time of its last (default: the end of the show)\n"
    "  --crf N           the video's quality: x264's constant rate factor, 0 to\n"
    "                    51, lower is better and larger (default 23)\n"
    "  --preset NAME     x264's speed: ultrafast, superfast, veryfast, faster,\n"
    "                    fast, medium, slow, slower or veryslow; slower makes a\n"
    "                    smaller file of the same quality (default superfast)\n"
    "  --lossless        every pixel kept, colour at full resolution (4:4:4),\n"
    "                    for editing the video afterwards; about 15 times the\n"
    "                    size of the default\n"
    "  --single-sample   the single-sample program's frames\n"
    "  --stats FILE      each frame's draw and read-back times and overdraw, CSV\n"
    "  --profile FILE    each scene element's samples, draw calls and vertices\n"
    "                    per frame, CSV (quillastra-inspect fill charts it)\n"
    "  --data DIR        the data directory (else QUILLASTRA_DATA, then data/ or\n"
    "                    ../share/quillastra beside the program, then the\n"
    "                    working directory)\n"
    "  -h, --help        print this help and exit\n"
    "      --version     print the version and exit\n"
    "\n"
    "The default video is one to share: H.264 in 4:2:0 with AAC sound, in MP4\n"
    "(or the container the file's name asks for), made to be played while it\n"
    "downloads; the whole show at 1280x720 is about 265 MB.\n"
    "--profile or --stats without --video draw the span without encoding it.\n"
    "SIGHUP, SIGINT or SIGTERM end a video early but playable.\n"
    "\n"
    "Exit status: 0 when the output is written, 1 when it cannot be, 2 for a bad\n"
    "command line, 128 plus the signal's number after a stop signal.\n",
};

// The show clock starts at -3 s; its picture is black well before 300 s.
constexpr double kFirstShowTime = -3.0;
// Inclusive, like the lower bound: --time 300 is accepted.
constexpr double kLastShowTime = 300.0;

// A finite number and nothing after it.
bool number(const char* text, double& value) {
    // end == text refuses empty or non-numeric text, the *end test refuses trailing text such as
    // "2.5s", and isfinite refuses "inf" and "nan", which strtod would otherwise accept.
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(value);
}

// Decimal digits from `text` up to `end`, as a whole number in [low, high].
bool wholeNumber(const char* text, const char* end, int low, int high, int& value) {
    // from_chars takes no leading '+' or whitespace, and at == end refuses trailing text, so "5.0"
    // or "+5" fail.
    const auto [at, error] = std::from_chars(text, end, value);
    return error == std::errc() && at == end && value >= low && value <= high;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280X720" and "1280x720x2" fail.
// An odd size such as 1281x720 parses but is refused at the end.
bool size(const char* text, int& width, int& height) {
    const char* cross = std::strchr(text, 'x');
    if (cross == nullptr || !wholeNumber(text, cross, 16, 8192, width) ||
        !wholeNumber(cross + 1, cross + std::strlen(cross), 16, 8192, height)) {
        return false;
    }
    return width % 2 == 0 && height % 2 == 0;
}

// Always false, so a caller can return it directly.
bool reject(const char* what, const char* value) {
    refuseCommandLine(kHelp, std::string(what) + " '" + value + "'");
    return false;
}

// The options that take a file or directory name.
bool namesAFile(const char* option) {
    // Checked before any value is read, so "--out --time" is refused rather than writing to a file
    // named "--time".
    for (const char* name : {"--out", "--video", "--stats", "--profile", "--data"}) {
        if (std::strcmp(option, name) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Any one of --video, --profile or --stats asks for a span; with none of them the capture is one
// frame.
bool spanOfFrames(const CaptureOptions& options) {
    return options.video || !options.profileFile.empty() || !options.statsFile.empty();
}

bool parseCaptureOptions(int argc, char** argv, CaptureOptions& options, int& exitCode) {
    // Set first, so every false return except a standard-option answer reports a bad command line.
    exitCode = kBadCommandLine;
    bool haveTime = false;
    bool crfGiven = false;
    const char* fromText = "0";
    const char* toText = "";
    // An option given twice keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const StandardOption standard = standardOption(arg);
        // --help or --version ends parsing at once, wherever it stands, with that answer's exit
        // code.
        if (standard != StandardOption::none) {
            exitCode = answerStandardOption(kHelp, standard);
            return false;
        }
        // The two flags without a value are handled before a value is fetched.
        if (std::strcmp(arg, "--single-sample") == 0) {
            options.singleSample = true;
            continue;
        }
        if (std::strcmp(arg, "--lossless") == 0) {
            options.encoding.lossless = true;
            continue;
        }
        // Any other argument needs a value after it; a last argument that is neither flag lands
        // here, whether known or not.
        if (i + 1 >= argc) {
            return reject("missing value or unknown argument", arg);
        }
        // The pre-increment consumes the value, so the loop does not read it again as an option.
        const char* value = argv[++i];
        // An empty name is refused as well as one that looks like an option.
        if (namesAFile(arg) && (looksLikeOption(value) || *value == '\0')) {
            return reject((std::string(arg) + " takes a file name, not").c_str(), value);
        }
        double v = 0.0;
        if (std::strcmp(arg, "--time") == 0) {
            if (!number(value, v) || v < kFirstShowTime || v > kLastShowTime) {
                return reject("--time takes seconds of show time from -3 to 300, not", value);
            }
            options.showTime = v;
            haveTime = true;
        } else if (std::strcmp(arg, "--out") == 0) {
            options.out = value;
        } else if (std::strcmp(arg, "--video") == 0) {
            options.video = true;
            options.out = value;
        } else if (std::strcmp(arg, "--size") == 0) {
            if (!size(value, options.width, options.height)) {
                return reject("--size takes an even WxH from 16x16 to 8192x8192, not", value);
            }
        } else if (std::strcmp(arg, "--fps") == 0) {
            // Read as a double, then required to be whole: "30", "30.0" and "3e1" pass, "29.97"
            // does not.
            if (!number(value, v) || v < 1 || v > 240 || v != std::floor(v)) {
                return reject("--fps takes a whole number from 1 to 240, not", value);
            }
            options.fps = static_cast<int>(v);
        } else if (std::strcmp(arg, "--from") == 0) {
            // Only negatives are refused here; the upper limit needs the program's end time, known
            // only after the loop.
            if (!number(value, v) || v < 0) {
                return reject("--from takes seconds of demo time, not", value);
            }
            options.from = v;
            // Kept as typed, so a later refusal quotes the user's own text.
            fromText = value;
        } else if (std::strcmp(arg, "--to") == 0) {
            if (!number(value, v) || v < 0) {
                return reject("--to takes seconds of demo time, not", value);
            }
            // A given --to is never negative, so the after-loop test options.to >= 0 applies only
            // when --to was given.
            options.to = v;
            toText = value;
        } else if (std::strcmp(arg, "--crf") == 0) {
            if (!wholeNumber(value, value + std::strlen(value), 0, 51, options.encoding.crf)) {
                return reject("--crf takes a whole number from 0 to 51, not", value);
            }
            crfGiven = true;
        } else if (std::strcmp(arg, "--preset") == 0) {
            if (!knownPreset(value)) {
                return reject(
                    "--preset takes one of ultrafast, superfast, veryfast, faster, "
                    "fast, medium, slow, slower, veryslow, not",
                    value);
            }
            options.encoding.preset = value;
        } else if (std::strcmp(arg, "--stats") == 0) {
            options.statsFile = value;
        } else if (std::strcmp(arg, "--profile") == 0) {
            options.profileFile = value;
        } else if (std::strcmp(arg, "--data") == 0) {
            options.dataDir = value;
        } else {
            return reject("unknown argument", arg);
        }
    }
    const bool span = spanOfFrames(options);
    // span == haveTime covers both wrong cases: true with true is a span plus --time, false with
    // false is nothing to do. "--time 10" alone passes that test and fails on the missing --out.
    if (span == haveTime || (haveTime && options.out.empty())) {
        refuseCommandLine(kHelp, span ? "--time is for one frame, not a span"
                                 : haveTime
                                     ? "--time needs --out FILE"
                                     : "nothing to do: --time, --video, --profile or --stats");
        return false;
    }
    // Checked after the loop so the order of --crf and --lossless makes no difference.
    if (crfGiven && options.encoding.lossless) {
        refuseCommandLine(kHelp, "--lossless keeps every pixel: it takes no --crf");
        return false;
    }
    if (span) {
        // The span lies within the show, which ends at its program's end time.
        const double end =
            (options.singleSample ? singleSampleVariant : multisampleVariant).endTime;
        char what[128];
        // --from equal to the end is refused, since the span would have no frame before the end.
        if (options.from >= end) {
            std::snprintf(what, sizeof what,
                          "--from must come before the end of the show at %g s of demo time, not",
                          end);
            return reject(what, fromText);
        }
        // --to may equal the end, unlike --from.
        if (options.to > end) {
            std::snprintf(what, sizeof what,
                          "--to must come no later than the end of the show at %g s of demo time, "
                          "not",
                          end);
            return reject(what, toText);
        }
        // Equal times are refused, so a given --to always leaves a span of positive length.
        if (options.to >= 0 && options.to <= options.from) {
            return reject("--to must come after --from:", "");
        }
    }
    return true;
}
