/*
 * Opens, fills and closes the two files a span writes beside the video: the statistics table and
 * the fill profile. An empty path leaves a sink's file null, so its writes do nothing and its
 * close succeeds. Each write folds any stream error into the sink's `written` flag. Each close
 * first shuts the sample counter or profiler, then reports false if a row failed or `fclose` did.
 */
#include "side_sinks.h"

#include "capture_failure.h"

namespace {

bool openSideFile(const std::string& path, FilePointer& file) {
    if (!path.empty()) {
        file.reset(std::fopen(path.c_str(), "w"));
        if (!file) {
            return fail("cannot write " + path);
        }
    }
    return true;
}

bool closeSideFile(FilePointer& file, bool written) {
    // No file counts as success; `release` hands the FILE to `fclose` so the unique_ptr does not
    // close it a second time.
    return !file || (std::fclose(file.release()) == 0 && written);
}

}  // namespace

bool openStatsSink(StatsSink& stats, const std::string& path, int width, int height) {
    if (!openSideFile(path, stats.file)) {
        return false;
    }
    if (stats.file) {
        // The overdraw divides a frame's samples by this: at 1280x720 with 4 samples a pixel it is
        // 3,686,400, so 7,372,800 samples write 2.000.
        stats.pixelSamples = static_cast<double>(width) * height * drawableSamples();
        std::fprintf(stats.file.get(), "demo_time,show_time,draw_ms,readback_ms,overdraw\n");
    }
    return true;
}

bool openProfileSink(ProfileSink& profile, const std::string& path, int width, int height) {
    if (!openSideFile(path, profile.file)) {
        return false;
    }
    if (profile.file) {
        writeFillHeader(profile.file.get(), width, height, drawableSamples());
    }
    return true;
}

void writeStatsRow(StatsSink& stats, const SpanFrame& frame) {
    if (!stats.file) {
        return;
    }
    std::fprintf(stats.file.get(), "%.6f,%.6f,%.3f,%.3f,%.3f\n", frame.demoTime, frame.showTime,
                 frame.drawMs, frame.readbackMs,
                 static_cast<double>(frame.samples) / stats.pixelSamples);
    // Once a row fails the flag stays false, even if later rows go through.
    stats.written = stats.written && std::ferror(stats.file.get()) == 0;
}

void writeProfileRows(ProfileSink& profile, const SpanFrame& frame) {
    if (!profile.file) {
        return;
    }
    writeFillRows(profile.file.get(), frame.demoTime, frame.showTime, *profile.fill);
    profile.written = profile.written && std::ferror(profile.file.get()) == 0;
}

bool closeStatsSink(StatsSink& stats) {
    closeFrameSamples(stats.frameSamples);
    return closeSideFile(stats.file, stats.written);
}

bool closeProfileSink(ProfileSink& profile) {
    closeFillProfiler(profile.profiler);
    return closeSideFile(profile.file, profile.written);
}
