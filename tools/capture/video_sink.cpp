/*
 * Runs ffmpeg through `popen` and writes each read-back RGBA frame to its standard input while it
 * adds the music. The calls go in order: open starts ffmpeg and holds the stop signals, send goes
 * once a frame, close waits for ffmpeg. A null pipe means no video: send then succeeds without
 * reading back, and close gives 0.
 */
#include "video_sink.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>

#include "demo/music_sources.h"
#include "stop_signals.h"
#include "video_encoder.h"

namespace {

// Single quotes for the shell; an embedded quote closes, escapes and reopens, so it's becomes
// 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// ffmpeg ignores a hangup (it finishes its file by itself on SIGINT and
// SIGTERM); the capture holds all three and closes the pipe instead.
FILE* startFfmpeg(const std::string& command) {
    // Ignored only across `popen`, so the child inherits it and this process gets the default
    // back.
    std::signal(SIGHUP, SIG_IGN);  // inherited by ffmpeg
    FILE* pipe = popen(command.c_str(), "w");
    std::signal(SIGHUP, SIG_DFL);
    holdStopSignals();
    return pipe;
}

}  // namespace

bool ffmpegAvailable() {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "";
    size_t start = 0;
    // `<=` also tries the empty entry after a trailing colon: "/usr/bin:" checks /usr/bin/ffmpeg,
    // then /ffmpeg.
    while (start <= dirs.size()) {
        // With no colon left, `find` gives npos and `min` clamps it to the end of the string.
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string candidate = dirs.substr(start, end - start) + "/ffmpeg";
        if (!candidate.empty() && access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool openVideoSink(VideoSink& video, const CaptureOptions& options) {
    // Music shorter than the span is padded with silence; the video sets the length.
    const std::string command =
        "ffmpeg -hide_banner -loglevel error -y -f rawvideo -pix_fmt rgba -s " +
        std::to_string(options.width) + "x" + std::to_string(options.height) + " -r " +
        std::to_string(options.fps) + " -i - -ss " + std::to_string(options.from) + " -i " +
        quoted(musicFile) + " -map 0:v -map 1:a -vf vflip " +
        videoEncoderArguments(options.encoding) + " -af apad -c:a aac -b:a 192k -shortest " +
        quoted(options.out);
    video.pipe = startFfmpeg(command);
    return video.pipe != nullptr;
}

bool sendVideoFrame(VideoSink& video, const ShowSession& session) {
    if (video.pipe == nullptr) {
        return true;
    }
    readFrame(session, video.pixels, 4);
    // A short write means ffmpeg stopped reading; SIGPIPE is ignored in main, so this returns
    // false instead of killing the process.
    return std::fwrite(video.pixels.data(), 1, video.pixels.size(), video.pipe) ==
           video.pixels.size();
}

int closeVideoSink(VideoSink& video) {
    if (video.pipe == nullptr) {
        return 0;
    }
    // The wait status of the shell; finishSpan treats anything but 0 as a failed video.
    const int status = pclose(video.pipe);
    video.pipe = nullptr;
    return status;
}
