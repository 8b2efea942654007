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

namespace {

constexpr const char* kUsage =
    "usage: quillastra-layer-capture --out DIR [--size WxH] [--single-sample] [--data DIR] T...\n"
    "       writes DIR/frame-T.png, the frame at show time T (-3 to 300), for each T\n";

struct Options {
    std::string outDir;
    int width = 1280;
    int height = 720;
    bool singleSample = false;
    std::string dataDir;
    std::vector<std::string> times;
};

bool reject(const char* what, const char* value) {
    std::fprintf(stderr, "quillastra-layer-capture: %s '%s'\n%s", what, value, kUsage);
    return false;
}

bool showTime(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(value) && value >= -3.0 && value <= 300.0;
}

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

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--single-sample") == 0) {
            options.singleSample = true;
        } else if (std::strncmp(arg, "--", 2) != 0) {
            double t = 0.0;
            if (!showTime(arg, t)) {
                return reject("a show time is seconds from -3 to 300, not", arg);
            }
            options.times.emplace_back(arg);
        } else if (i + 1 >= argc) {
            return reject("missing value or unknown argument", arg);
        } else if (std::strcmp(arg, "--out") == 0) {
            options.outDir = argv[++i];
        } else if (std::strcmp(arg, "--size") == 0) {
            if (!size(argv[++i], options.width, options.height)) {
                return reject("--size takes WxH from 16x16 to 8192x8192, not", argv[i]);
            }
        } else if (std::strcmp(arg, "--data") == 0) {
            options.dataDir = argv[++i];
        } else {
            return reject("unknown argument", arg);
        }
    }
    if (options.outDir.empty() || options.times.empty()) {
        std::fprintf(stderr, "%s", kUsage);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        return 2;
    }
    const std::filesystem::path out = std::filesystem::absolute(options.outDir);
    std::error_code unknown;
    if (!std::filesystem::is_directory(out, unknown)) {
        std::fprintf(stderr, "quillastra-layer-capture: no directory %s\n", out.c_str());
        return 1;
    }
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
        closeShowSession(session);
        return 1;
    }
    int result = 0;
    std::vector<uint8_t> pixels;
    for (const std::string& text : options.times) {
        rewindShowSession(session);
        drawFrameAtShowTime(session, std::strtod(text.c_str(), nullptr));
        readFrame(session, pixels, 3);
        const std::string path = (out / ("frame-" + text + ".png")).string();
        if (!writePng(path, pixels.data(), options.width, options.height, 3, true)) {
            std::fprintf(stderr, "quillastra-layer-capture: cannot write %s\n", path.c_str());
            result = 1;
            break;
        }
    }
    closeShowSession(session);
    return result;
}
