#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "capture_options.h"
#include "show_session.h"

// The video a span of frames is encoded to: ffmpeg reads the frames as raw
// RGBA through a pipe and takes the music from the data directory.
struct VideoSink {
    FILE* pipe = nullptr;         // ffmpeg's standard input; nullptr: no video
    std::vector<uint8_t> pixels;  // the frame read back, reused from frame to frame
};

// Whether an ffmpeg to run is on the PATH.
bool ffmpegAvailable();

// Starts ffmpeg writing `options.out`, and holds the stop signals from then
// on; false when it cannot start.
bool openVideoSink(VideoSink& video, const CaptureOptions& options);

// Reads the drawn frame back and hands it to ffmpeg; false when it did not go
// through. Does nothing when there is no video.
bool sendVideoFrame(VideoSink& video, const ShowSession& session);

// Closes the pipe and waits for ffmpeg to finish the file: its exit status,
// 0 when there is no video.
int closeVideoSink(VideoSink& video);
