// quillastra-capture: renders the show with no display, through the same
// frame driver and show code the live program runs, on a fixed-step clock
// and the decoded music addressed by that clock (tools/frames).
#include <GL/gl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/png_writer.h"
#include "capture_options.h"
#include "demo/demo_start.h"
#include "demo/show_seek.h"
#include "fill_profile.h"
#include "gl_call_counter.h"
#include "output_file.h"
#include "platform/data_directory.h"
#include "show_session.h"

namespace {

bool fail(const std::string& message) {
    std::fprintf(stderr, "quillastra-capture: %s\n", message.c_str());
    return false;
}

int captureFrame(ShowSession& s, const CaptureOptions& options) {
    drawFrameAtShowTime(s, options.showTime);
    std::vector<uint8_t> pixels;
    readFrame(s, pixels, 3);
    if (!writePng(options.out, pixels.data(), options.width, options.height, 3, true)) {
        return fail("cannot write " + options.out), 1;
    }
    return 0;
}

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

bool ffmpegAvailable() {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string candidate = dirs.substr(start, end - start) + "/ffmpeg";
        if (!candidate.empty() && access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// SIGHUP, SIGINT and SIGTERM end a video early but whole: they are held
// while frames are made and looked for between frames, and the capture then
// closes the pipe so that ffmpeg finishes the file. ffmpeg ignores a hangup
// (it finishes its file by itself on SIGINT and SIGTERM).
constexpr int kStopSignals[] = {SIGHUP, SIGINT, SIGTERM};

const char* signalName(int signal) {
    return signal == SIGHUP ? "SIGHUP" : signal == SIGINT ? "SIGINT" : "SIGTERM";
}

FILE* startFfmpeg(const std::string& command) {
    std::signal(SIGHUP, SIG_IGN);  // inherited by ffmpeg
    FILE* pipe = popen(command.c_str(), "w");
    std::signal(SIGHUP, SIG_DFL);
    sigset_t held;
    sigemptyset(&held);
    for (int signal : kStopSignals) {
        sigaddset(&held, signal);
    }
    sigprocmask(SIG_BLOCK, &held, nullptr);
    return pipe;
}

// The first stop signal that arrived, or 0.
int stopSignal() {
    sigset_t pending;
    sigpending(&pending);
    for (int signal : kStopSignals) {
        if (sigismember(&pending, signal) == 1) {
            return signal;
        }
    }
    return 0;
}

using FilePointer = std::unique_ptr<FILE, int (*)(FILE*)>;

// Opens a file the span writes beside (or instead of) the video.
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
    return !file || (std::fclose(file.release()) == 0 && written);
}

// The frames from --from to --to: encoded to a video, profiled, timed, or
// any of these together.
int captureSpan(ShowSession& s, const CaptureOptions& options) {
    const double end = options.to >= 0 ? options.to : s.variant->endTime;
    const double step = 1.0 / options.fps;
    while (s.state.demo.demoTime + step <= options.from) {
        advanceUndrawn(s.state, step);
    }
    if (s.state.demo.demoTime < options.from) {
        advanceUndrawn(s.state, options.from - s.state.demo.demoTime);
    }
    const double pixelSamples =
        static_cast<double>(options.width) * options.height * drawableSamples();
    // The side files first: a path that cannot be written stops the capture
    // before ffmpeg makes an empty video.
    FilePointer stats(nullptr, &std::fclose);
    FilePointer profile(nullptr, &std::fclose);
    if (!openSideFile(options.statsFile, stats) || !openSideFile(options.profileFile, profile)) {
        return 1;
    }
    if (stats) {
        std::fprintf(stats.get(), "demo_time,show_time,draw_ms,readback_ms,overdraw\n");
    }
    if (profile) {
        writeFillHeader(profile.get(), options.width, options.height, drawableSamples());
    }
    FILE* pipe = nullptr;
    if (options.video) {
        // Music shorter than the span is padded with silence; the video sets the length.
        // x264's ultrafast preset at CRF 18 keeps at least the structural
        // similarity veryfast had at CRF 18 (0.977 against 0.968 on 1280x720
        // frames of the show) for a quarter of its CPU time, leaving the
        // rasteriser's threads the cores; the file is about 1.8 times larger.
        const std::string command =
            "ffmpeg -hide_banner -loglevel error -y -f rawvideo -pix_fmt rgba -s " +
            std::to_string(options.width) + "x" + std::to_string(options.height) + " -r " +
            std::to_string(options.fps) + " -i - -ss " + std::to_string(options.from) + " -i " +
            quoted(musicFile) +
            " -map 0:v -map 1:a -vf vflip -c:v libx264 -preset ultrafast -crf 18 -pix_fmt yuv420p "
            "-af apad -c:a aac -b:a 192k -shortest " +
            quoted(options.out);
        pipe = startFfmpeg(command);
        if (pipe == nullptr) {
            return fail("cannot start ffmpeg"), 1;
        }
    }
    // Whole-frame samples for the overdraw; a profile counts them element by element.
    FrameSamples frameSamples;
    FillProfiler profiler;
    auto fill = std::make_unique<FrameFill>();
    if (profile) {
        openFillProfiler(profiler, *s.state.context, drawCallCount());
    } else if (stats) {
        openFrameSamples(frameSamples);
    }

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto lastReport = started;
    const int total = static_cast<int>(std::floor((end - options.from) * options.fps)) + 1;
    std::vector<uint8_t> pixels;
    bool written = true;
    bool sideWritten = true;
    int stopped = 0;
    int frame = 0;
    for (; frame < total && written && sideWritten && stopped == 0; ++frame) {
        const auto drawStart = Clock::now();
        if (profile) {
            beginProfiledFrame(profiler);
        } else if (stats) {
            beginFrameSamples(frameSamples);
        }
        const FrameOutcome outcome = drawFrame(s, frame == 0 ? 0.0 : step);
        uint64_t samples = 0;
        if (profile) {
            endProfiledFrame(profiler, *fill);
            samples = fill->samples;
        } else if (stats) {
            samples = endFrameSamples(frameSamples);
        }
        glFinish();
        const auto drawEnd = Clock::now();
        if (pipe != nullptr) {
            readFrame(s, pixels, 4);
            written = std::fwrite(pixels.data(), 1, pixels.size(), pipe) == pixels.size();
            if (!written) {
                stopped = stopSignal();
                break;  // this frame did not go through
            }
        }
        const auto handed = Clock::now();
        if (stats) {
            std::fprintf(stats.get(), "%.6f,%.6f,%.3f,%.3f,%.3f\n", s.state.demo.demoTime,
                         s.state.show->showTime,
                         std::chrono::duration<double, std::milli>(drawEnd - drawStart).count(),
                         std::chrono::duration<double, std::milli>(handed - drawEnd).count(),
                         static_cast<double>(samples) / pixelSamples);
            sideWritten = std::ferror(stats.get()) == 0;
        }
        if (profile) {
            writeFillRows(profile.get(), s.state.demo.demoTime, s.state.show->showTime, *fill);
            sideWritten = sideWritten && std::ferror(profile.get()) == 0;
        }
        if (handed - lastReport > std::chrono::milliseconds(500) || frame + 1 == total) {
            lastReport = handed;
            const double elapsed = std::chrono::duration<double>(handed - started).count();
            const double rate = (frame + 1) / std::max(elapsed, 1e-6);
            const double left = (total - frame - 1) / std::max(rate, 1e-6);
            std::fprintf(stderr, "\rframe %d/%d  show %.2f s  %.1f fps  %d:%02d left ", frame + 1,
                         total, s.state.show->showTime, rate, static_cast<int>(left) / 60,
                         static_cast<int>(left) % 60);
        }
        stopped = stopSignal();
        if (outcome == FrameOutcome::showOver) {
            ++frame;
            break;
        }
    }
    std::fprintf(stderr, "\n");
    if (profile) {
        closeFillProfiler(profiler);
    }
    closeFrameSamples(frameSamples);
    const bool statsWritten = closeSideFile(stats, sideWritten);
    const bool profileWritten = closeSideFile(profile, sideWritten);
    const int status = pipe != nullptr ? pclose(pipe) : 0;
    stopped = stopped != 0 ? stopped : stopSignal();
    if (stopped != 0 && pipe != nullptr) {
        // ffmpeg stopped by the same signal before its first frame writes nothing.
        std::error_code missing;
        if (std::filesystem::file_size(options.out, missing) == 0 || missing) {
            std::fprintf(stderr, "quillastra-capture: stopped by %s before ffmpeg wrote %s\n",
                         signalName(stopped), options.out.c_str());
        } else {
            std::fprintf(stderr, "quillastra-capture: stopped by %s; %s ends after %d frames\n",
                         signalName(stopped), options.out.c_str(), frame);
        }
        return 128 + stopped;
    }
    if (stopped != 0) {
        std::fprintf(stderr, "quillastra-capture: stopped by %s after %d frames\n",
                     signalName(stopped), frame);
        return 128 + stopped;
    }
    if (!statsWritten) {
        return fail("cannot write " + options.statsFile), 1;
    }
    if (!profileWritten) {
        return fail("cannot write " + options.profileFile), 1;
    }
    if (!written || status != 0) {
        return fail("ffmpeg could not write " + options.out), 1;
    }
    const std::string& wrote = pipe != nullptr                ? options.out
                               : !options.profileFile.empty() ? options.profileFile
                                                              : options.statsFile;
    std::fprintf(stderr, "wrote %s: %d frames at %d fps\n", wrote.c_str(), frame, options.fps);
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
