// quillastra-capture: renders the show with no display, through the same
// frame step and show code the live program runs, on a fixed-step clock
// and the decoded music addressed by that clock (tools/frames).
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/png_writer.h"
#include "capture_failure.h"
#include "capture_options.h"
#include "capture_span.h"
#include "demo/demo_start.h"
#include "demo/music_sources.h"
#include "output_file.h"
#include "platform/data_directory.h"
#include "show_session.h"
#include "video_sink.h"

namespace {

int captureFrame(ShowSession& s, const CaptureOptions& options) {
    drawFrameAtShowTime(s, options.showTime);
    std::vector<uint8_t> pixels;
    readFrame(s, pixels, 3);
    if (!writePng(options.out, pixels.data(), options.width, options.height, 3, true)) {
        return fail("cannot write " + options.out), 1;
    }
    return 0;
}

std::string absolute(const std::string& path) {
    return path.empty() ? path : std::filesystem::absolute(path).string();
}

}  // namespace

int main(int argc, char** argv) {
    CaptureOptions options;
    int exitCode = 0;
    if (!parseCaptureOptions(argc, argv, options, exitCode)) {
        return exitCode;
    }
    // Paths given on the command line are the caller's, before --data moves us.
    options.out = absolute(options.out);
    options.statsFile = absolute(options.statsFile);
    options.profileFile = absolute(options.profileFile);
    if (!options.out.empty() && !outputWritable(options.out)) {
        return fail("cannot write " + options.out), 1;
    }
    if (options.video && !ffmpegAvailable()) {
        return fail("ffmpeg is not installed; --video needs it to encode"), 1;
    }
    // The show's data, looked for as the show looks for it.
    std::vector<std::string> required = showDataFiles();
    required.emplace_back(musicFile);
    const DataLookup data = findDataDirectory(processDataSearch(options.dataDir), required);
    if (data.directory.empty()) {
        return fail(data.message), 1;
    }
    if (chdir(data.directory.c_str()) != 0) {
        return fail("cannot enter the data directory " + data.directory), 1;
    }
    std::signal(SIGPIPE, SIG_IGN);  // a failing ffmpeg is reported, not fatal
    ShowSession session;
    std::string error;
    int result = 1;
    if (openShowSession(session, options.width, options.height, options.singleSample,
                        "quillastra-capture", error)) {
        result =
            spanOfFrames(options) ? captureSpan(session, options) : captureFrame(session, options);
    } else {
        std::fprintf(stderr, "%s", error.c_str());
    }
    closeShowSession(session);
    return result;
}
