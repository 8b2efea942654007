#include "capture_span.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "capture_failure.h"
#include "demo/show_seek.h"
#include "gl_call_counter.h"
#include "side_sinks.h"
#include "stop_signals.h"
#include "video_sink.h"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// Everything the frames of a span go to.
struct SpanSinks {
    VideoSink video;
    StatsSink stats;
    ProfileSink profile;
};

// The running "frame N/M" line on standard error, at most twice a second.
struct ProgressLine {
    int total = 0;
    Clock::time_point started;
    Clock::time_point lastReport;
};

// How the span ended, for the exit code and the last message.
struct SpanEnd {
    int frames = 0;
    int stopped = 0;  // the stop signal that ended it, or 0
    bool videoWritten = true;
    int videoStatus = 0;
    bool statsWritten = true;
    bool profileWritten = true;
};

// Runs the clocks undrawn to the span's first frame: in steps of the frame
// rate, then the rest.
void seekSpanStart(DemoState& state, double from, double step) {
    while (state.demo.demoTime + step <= from) {
        advanceUndrawn(state, step);
    }
    if (state.demo.demoTime < from) {
        advanceUndrawn(state, from - state.demo.demoTime);
    }
}

bool openSpanSinks(SpanSinks& sinks, ShowSession& s, const CaptureOptions& options) {
    // The side files first: a path that cannot be written stops the capture
    // before ffmpeg makes an empty video.
    if (!openStatsSink(sinks.stats, options.statsFile, options.width, options.height) ||
        !openProfileSink(sinks.profile, options.profileFile, options.width, options.height)) {
        return false;
    }
    if (options.video && !openVideoSink(sinks.video, options)) {
        return fail("cannot start ffmpeg");
    }
    // Whole-frame samples for the overdraw; a profile counts them element by element.
    if (sinks.profile.file) {
        openFillProfiler(sinks.profile.profiler, *s.state.context, drawCallCount());
    } else if (sinks.stats.file) {
        openFrameSamples(sinks.stats.frameSamples);
    }
    return true;
}

// The samples that pass in a frame: the profile's element queries add up to
// them when a profile is written, else one query over the whole frame counts
// them for the statistics (two sample queries cannot nest).
void beginSampleCount(SpanSinks& sinks) {
    if (sinks.profile.file) {
        beginProfiledFrame(sinks.profile.profiler);
    } else if (sinks.stats.file) {
        beginFrameSamples(sinks.stats.frameSamples);
    }
}

uint64_t endSampleCount(SpanSinks& sinks) {
    if (sinks.profile.file) {
        endProfiledFrame(sinks.profile.profiler, *sinks.profile.fill);
        return sinks.profile.fill->samples;
    }
    return sinks.stats.file ? endFrameSamples(sinks.stats.frameSamples) : 0;
}

// Draws one frame `step` after the previous one and waits for the driver to
// finish it.
FrameOutcome drawSpanFrame(ShowSession& s, SpanSinks& sinks, double step, SpanFrame& frame) {
    const auto start = Clock::now();
    beginSampleCount(sinks);
    const FrameOutcome outcome = drawFrame(s, step);
    frame.samples = endSampleCount(sinks);
    glFinish();
    frame.drawMs = milliseconds(Clock::now() - start);
    frame.demoTime = s.state.demo.demoTime;
    frame.showTime = s.state.show->clock.showTime;
    return outcome;
}

void reportProgress(ProgressLine& line, int done, double showTime, Clock::time_point now) {
    if (now - line.lastReport <= std::chrono::milliseconds(500) && done != line.total) {
        return;
    }
    line.lastReport = now;
    const double elapsed = std::chrono::duration<double>(now - line.started).count();
    const double rate = done / std::max(elapsed, 1e-6);
    const double left = (line.total - done) / std::max(rate, 1e-6);
    std::fprintf(stderr, "\rframe %d/%d  show %.2f s  %.1f fps  %d:%02d left ", done, line.total,
                 showTime, rate, static_cast<int>(left) / 60, static_cast<int>(left) % 60);
}

// Feeds the sinks frame by frame until the span is drawn, a sink fails, a
// stop signal arrives or the show is over.
SpanEnd runSpan(ShowSession& s, SpanSinks& sinks, const CaptureOptions& options, double end) {
    const double step = 1.0 / options.fps;
    ProgressLine progress;
    progress.total = static_cast<int>(std::floor((end - options.from) * options.fps)) + 1;
    progress.started = progress.lastReport = Clock::now();
    SpanEnd span;
    while (span.frames < progress.total && span.videoWritten && sinks.stats.written &&
           sinks.profile.written && span.stopped == 0) {
        SpanFrame drawn;
        const FrameOutcome outcome = drawSpanFrame(s, sinks, span.frames == 0 ? 0.0 : step, drawn);
        const auto drawEnd = Clock::now();
        span.videoWritten = sendVideoFrame(sinks.video, s);
        if (!span.videoWritten) {
            span.stopped = stopSignal();
            break;  // this frame did not go through
        }
        const auto handed = Clock::now();
        ++span.frames;
        drawn.readbackMs = milliseconds(handed - drawEnd);
        writeStatsRow(sinks.stats, drawn);
        writeProfileRows(sinks.profile, drawn);
        reportProgress(progress, span.frames, drawn.showTime, handed);
        span.stopped = stopSignal();
        if (outcome == FrameOutcome::showOver) {
            break;
        }
    }
    std::fprintf(stderr, "\n");
    return span;
}

void closeSpanSinks(SpanSinks& sinks, SpanEnd& span) {
    span.statsWritten = closeStatsSink(sinks.stats);
    span.profileWritten = closeProfileSink(sinks.profile);
    span.videoStatus = closeVideoSink(sinks.video);
}

// Says how the span ended and gives the exit code.
int finishSpan(const SpanEnd& span, const CaptureOptions& options) {
    if (span.stopped != 0 && options.video) {
        // ffmpeg stopped by the same signal before its first frame writes nothing.
        std::error_code missing;
        if (std::filesystem::file_size(options.out, missing) == 0 || missing) {
            std::fprintf(stderr, "quillastra-capture: stopped by %s before ffmpeg wrote %s\n",
                         signalName(span.stopped), options.out.c_str());
        } else {
            std::fprintf(stderr, "quillastra-capture: stopped by %s; %s ends after %d frames\n",
                         signalName(span.stopped), options.out.c_str(), span.frames);
        }
        return 128 + span.stopped;
    }
    if (span.stopped != 0) {
        std::fprintf(stderr, "quillastra-capture: stopped by %s after %d frames\n",
                     signalName(span.stopped), span.frames);
        return 128 + span.stopped;
    }
    if (!span.statsWritten) {
        return fail("cannot write " + options.statsFile), 1;
    }
    if (!span.profileWritten) {
        return fail("cannot write " + options.profileFile), 1;
    }
    if (!span.videoWritten || span.videoStatus != 0) {
        return fail("ffmpeg could not write " + options.out), 1;
    }
    const std::string& wrote = options.video                  ? options.out
                               : !options.profileFile.empty() ? options.profileFile
                                                              : options.statsFile;
    std::fprintf(stderr, "wrote %s: %d frames at %d fps\n", wrote.c_str(), span.frames,
                 options.fps);
    return 0;
}

}  // namespace

int captureSpan(ShowSession& s, const CaptureOptions& options) {
    const double end = options.to >= 0 ? options.to : s.variant->endTime;
    seekSpanStart(s.state, options.from, 1.0 / options.fps);
    SpanSinks sinks;
    if (!openSpanSinks(sinks, s, options)) {
        return 1;
    }
    SpanEnd span = runSpan(s, sinks, options, end);
    closeSpanSinks(sinks, span);
    if (span.stopped == 0) {
        span.stopped = stopSignal();  // one that came while ffmpeg finished the file
    }
    return finishSpan(span, options);
}
