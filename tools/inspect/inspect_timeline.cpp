// quillastra-inspect timeline DATADIR OUT.png [--every S] [--size WxH]
// [--from A] [--to B]: the whole show on one sheet, a frame every S seconds of
// show time (4 unless told), each labelled with its time. The frames are drawn
// by the show's own code in a headless context, each exactly as
// quillastra-capture --time draws it.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/png_writer.h"
#include "canvas.h"
#include "commands.h"
#include "output_file.h"
#include "show_session.h"
#include "timeline_options.h"

namespace {

constexpr int kColumns = 8;
constexpr int kGap = 6;
constexpr int kLabel = 16;       // the strip under each frame that holds its time
constexpr int kLargest = 16384;  // pixels on either side of the sheet
constexpr Colour kPaper{34, 34, 34};
constexpr Colour kInk{235, 232, 220};

int fail(const std::string& message, int code) {
    std::fprintf(stderr, "quillastra-inspect: %s\n", message.c_str());
    return code;
}

// Show times from `from` to `to`, both included when they fall on the step.
std::vector<double> frameTimes(double from, double to, double every) {
    std::vector<double> times;
    for (int k = 0;; ++k) {
        const double t = from + k * every;
        if (t > to + 1e-9) {
            break;
        }
        times.push_back(t);
    }
    return times;
}

std::string label(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", std::round(t * 100.0) / 100.0);
    return text;
}

// Copies a frame read back from OpenGL (rows bottom first) into the sheet.
void placeFrame(Canvas& sheet, const std::vector<uint8_t>& frame, int width, int height, int x0,
                int y0) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = &frame[static_cast<size_t>(height - 1 - y) * width * 3];
        uint8_t* to = &sheet.pixels[(static_cast<size_t>(y0 + y) * sheet.width + x0) * 3];
        std::copy(row, row + static_cast<size_t>(width) * 3, to);
    }
}

int drawSheet(ShowSession& session, const TimelineOptions& options, const std::string& out) {
    const double end = showTimeAtEnd(session);
    const double to = options.to >= 0.0 ? std::min(options.to, end) : end;
    if (options.from > to) {
        char text[96];
        std::snprintf(text, sizeof text, "--from %g is past the end of the show (%.2f s)",
                      options.from, end);
        return fail(text, 2);
    }
    const std::vector<double> times = frameTimes(options.from, to, options.every);
    const int columns = std::min<int>(kColumns, static_cast<int>(times.size()));
    const int rows = (static_cast<int>(times.size()) + columns - 1) / columns;
    const int64_t sheetWidth = kGap + static_cast<int64_t>(columns) * (options.width + kGap);
    const int64_t sheetHeight =
        kGap + static_cast<int64_t>(rows) * (options.height + kLabel + kGap);
    if (sheetWidth > kLargest || sheetHeight > kLargest) {
        return fail("a sheet of " + std::to_string(times.size()) + " frames would be " +
                        std::to_string(sheetWidth) + "x" + std::to_string(sheetHeight) +
                        " pixels; ask for fewer (--every, --from, --to) or smaller (--size)",
                    2);
    }
    Canvas sheet;
    openCanvas(sheet, static_cast<int>(sheetWidth), static_cast<int>(sheetHeight), kPaper);
    std::vector<uint8_t> frame;
    for (size_t i = 0; i < times.size(); ++i) {
        // Each frame from the start, as a capture of that one time would be.
        rewindShowSession(session);
        drawFrameAtShowTime(session, times[i]);
        readFrame(session, frame, 3);
        const int x = kGap + static_cast<int>(i % columns) * (options.width + kGap);
        const int y = kGap + static_cast<int>(i / columns) * (options.height + kLabel + kGap);
        placeFrame(sheet, frame, options.width, options.height, x, y);
        drawText(sheet, x + 2, y + options.height + 3, label(times[i]), kInk, 2);
    }
    if (!writePng(out, sheet.pixels.data(), sheet.width, sheet.height, 3, false)) {
        return fail("cannot write " + out, 1);
    }
    std::fprintf(stderr, "wrote %s: %zu frames from %g to %g s, every %g s\n", out.c_str(),
                 times.size(), times.front(), times.back(), options.every);
    return 0;
}

int runTimeline(int argc, char** argv) {
    TimelineOptions options;
    if (!parseTimelineOptions(argc, argv, options)) {
        return 2;
    }
    // The output is the caller's path, taken before the data directory moves us.
    const std::string out = std::filesystem::absolute(options.out).string();
    if (!outputWritable(out)) {
        return fail("cannot write " + out, 1);
    }
    if (chdir(options.dataDir.c_str()) != 0) {
        return fail("no data directory " + options.dataDir, 1);
    }
    ShowSession session;
    std::string error;
    int result = 1;
    if (openShowSession(session, options.width, options.height, false, "quillastra-inspect",
                        error)) {
        result = drawSheet(session, options, out);
    } else {
        std::fprintf(stderr, "%s", error.c_str());
    }
    closeShowSession(session);
    return result;
}

const InspectRegistration registration{{"timeline", kTimelineUsage,
                                        "contact sheet of the whole show, a frame every S seconds",
                                        runTimeline}};

}  // namespace
