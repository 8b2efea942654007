#include "capture_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "usage: quillastra-capture --time T --out frame.png [--size WxH] [--single-sample] [--data "
    "DIR]\n"
    "       quillastra-capture --video show.mp4 [--size WxH] [--fps N] [--from A] [--to B]\n"
    "                          [--single-sample] [--stats FILE] [--data DIR]\n";

bool number(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0';
}

bool reject(const char* what, const char* value) {
    std::fprintf(stderr, "quillastra-capture: %s '%s'\n%s", what, value, kUsage);
    return false;
}

}  // namespace

bool parseCaptureOptions(int argc, char** argv, CaptureOptions& options) {
    bool haveTime = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--single-sample") == 0) {
            options.singleSample = true;
            continue;
        }
        if (i + 1 >= argc) {
            return reject("missing value or unknown argument", arg);
        }
        const char* value = argv[++i];
        double v = 0.0;
        if (std::strcmp(arg, "--time") == 0) {
            if (!number(value, v)) {
                return reject("--time takes seconds of show time, not", value);
            }
            options.showTime = v;
            haveTime = true;
        } else if (std::strcmp(arg, "--out") == 0) {
            options.out = value;
        } else if (std::strcmp(arg, "--video") == 0) {
            options.video = true;
            options.out = value;
        } else if (std::strcmp(arg, "--size") == 0) {
            char tail = 0;
            if (std::sscanf(value, "%dx%d%c", &options.width, &options.height, &tail) != 2 ||
                options.width < 16 || options.height < 16 || options.width > 8192 ||
                options.height > 8192 || options.width % 2 != 0 || options.height % 2 != 0) {
                return reject("--size takes an even WxH from 16x16 to 8192x8192, not", value);
            }
        } else if (std::strcmp(arg, "--fps") == 0) {
            if (!number(value, v) || v < 1 || v > 240 || v != static_cast<int>(v)) {
                return reject("--fps takes a whole number from 1 to 240, not", value);
            }
            options.fps = static_cast<int>(v);
        } else if (std::strcmp(arg, "--from") == 0) {
            if (!number(value, v) || v < 0) {
                return reject("--from takes seconds of demo time, not", value);
            }
            options.from = v;
        } else if (std::strcmp(arg, "--to") == 0) {
            if (!number(value, v) || v < 0) {
                return reject("--to takes seconds of demo time, not", value);
            }
            options.to = v;
        } else if (std::strcmp(arg, "--stats") == 0) {
            options.statsFile = value;
        } else if (std::strcmp(arg, "--data") == 0) {
            options.dataDir = value;
        } else {
            return reject("unknown argument", arg);
        }
    }
    if (options.out.empty() || options.video == haveTime) {
        std::fprintf(stderr, "%s", kUsage);
        return false;
    }
    if (options.video && options.to >= 0 && options.to <= options.from) {
        return reject("--to must come after --from:", "");
    }
    return true;
}
