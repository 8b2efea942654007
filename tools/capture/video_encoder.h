#pragma once

#include <string>

// How the video is encoded (x264 through ffmpeg): a constant rate factor for
// the quality and a preset for the encoder's speed, or lossless.
struct VideoEncoding {
    int crf = 0;  // 0 (lossless) to 51; set from kDefaultCrf
    std::string preset;
    bool lossless = false;  // every pixel kept, in full-resolution colour
};

// The default is a file to share (see video_encoder.cpp for how it was
// chosen). 30 frames per second: what shared 720p video plays at, half the
// frames to draw and about 0.6 times the file of 60, and the rate the
// show's video has always been made at (scripts/demo).
inline constexpr int kDefaultCrf = 23;
inline constexpr const char* kDefaultPreset = "superfast";
inline constexpr int kDefaultFps = 30;

VideoEncoding defaultVideoEncoding();

// One of x264's speed presets, from ultrafast to veryslow.
bool knownPreset(const std::string& name);

// ffmpeg's output arguments for the video stream.
std::string videoEncoderArguments(const VideoEncoding& encoding);
