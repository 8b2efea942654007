#pragma once

#include <string>

#include "video_encoder.h"

// What quillastra-capture was asked to do.
struct CaptureOptions {
    bool video = false;     // --video
    double showTime = 0.0;  // --time: a show time, -3 to 300
    std::string out;        // --out (frame) or --video (file)
    int width = 1280;
    int height = 720;
    int fps = kDefaultFps;
    VideoEncoding encoding = defaultVideoEncoding();  // --crf, --preset, --lossless
    double from = 0.0;  // demo time of the first video frame, before the end of the show
    double to = -1.0;   // demo time of the last, up to the end; < 0: the end of the show
    bool singleSample = false;
    std::string statsFile;    // --stats
    std::string profileFile;  // --profile: a span of frames with each element's fill
    std::string dataDir;      // --data: where textures/ and music/ are
};

// A video, a profile or statistics: frames from --from to --to. Else one
// frame at --time.
bool spanOfFrames(const CaptureOptions& options);

// Parses argv; true when the capture is to run. False after --help or
// --version (answered on standard output) and after a bad, missing or
// out-of-range argument (why and the usage on standard error), with the exit
// code in `exitCode`.
bool parseCaptureOptions(int argc, char** argv, CaptureOptions& options, int& exitCode);
