#pragma once

#include <string>

// What `quillastra-inspect timeline` was asked for.
struct TimelineOptions {
    std::string dataDir;
    std::string out;
    double every = 4.0;  // seconds of show time between frames
    int width = 320;     // of one frame
    int height = 180;
    double from = 0.0;  // show time of the first frame
    double to = -1.0;   // of the last at most; < 0: the end of the show
};

// Parses the arguments after the command's name; on a bad or missing one
// prints why (and the usage) to standard error and returns false.
bool parseTimelineOptions(int argc, char** argv, TimelineOptions& options);

inline constexpr const char* kTimelineUsage =
    "DATADIR OUT.png [--every S] [--size WxH] [--from A] [--to B]";
