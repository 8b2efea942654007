#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "fill_profile.h"
#include "render/render_context.h"

// The files a span of frames writes beside the video, or instead of it: the
// statistics (--stats, one row a frame) and the fill profile (--profile, one
// row a frame and element). A sink whose file is not open takes nothing.

using FilePointer = std::unique_ptr<FILE, int (*)(FILE*)>;

// One drawn frame, as the rows record it.
struct SpanFrame {
    double demoTime = 0.0;
    double showTime = 0.0;
    double drawMs = 0.0;      // drawing, until the driver has finished
    double readbackMs = 0.0;  // reading it back and handing it to the video
    uint64_t samples = 0;     // samples passed in the whole frame
};

struct StatsSink {
    FilePointer file{nullptr, &std::fclose};
    FrameSamples frameSamples;  // counts the samples when no profile does
    double pixelSamples = 1.0;  // samples in the drawable, for the overdraw
    bool written = true;
};

struct ProfileSink {
    FilePointer file{nullptr, &std::fclose};
    FillProfiler profiler;
    std::unique_ptr<FrameFill> fill = std::make_unique<FrameFill>();
    bool written = true;
};

// Open `path` (nothing when it is empty) and write the header; false, after
// saying so, when it cannot be written. `width` x `height` is the frame's size.
bool openStatsSink(StatsSink& stats, const std::string& path, int width, int height);
bool openProfileSink(ProfileSink& profile, const std::string& path, int width, int height);

// One row a frame; a write that fails leaves `written` false.
void writeStatsRow(StatsSink& stats, const SpanFrame& frame);
void writeProfileRows(ProfileSink& profile, const SpanFrame& frame);

// Close the file: false when something was not written.
bool closeStatsSink(StatsSink& stats);
bool closeProfileSink(ProfileSink& profile);
