// The show drawn through the GL layer over OpenGL ES 3 at 640x360 with four
// samples, beside the desktop driver's frames of the same spans measured in
// the same run (quillastra-capture --stats, which times each frame's drawing
// up to glFinish, as here; it also counts the frame's samples with an
// occlusion query, which ES cannot). For each span of both halves: the median
// and 90th percentile frame time of each and their ratio, and the layer's own
// CPU time per frame (the thread's CPU time for the frame with the layer
// drawing nothing, less that with no layer at all, where every GL call
// returns at once) as a share of the layer's frame. Run it with the data
// directory as the working directory (build/data), or name it in
// QUILLASTRA_DATA.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "demo/show_seek.h"
#include "show_session.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kFps = 10;
constexpr double kSpanSeconds = 3.0;

// Demo times where the spans start: both halves, light and heavy.
constexpr double kSpanStarts[] = {20, 60, 100, 130, 160, 200, 225};

struct Session {
    ShowSession show;
    Session() {
        const char* data = std::getenv("QUILLASTRA_DATA");
        if (data != nullptr) {
            std::filesystem::current_path(data);
        }
        std::string error;
        if (!openShowSession(show, kWidth, kHeight, false, "gl_layer_bench", error)) {
            std::fprintf(stderr, "%s", error.c_str());
            std::exit(1);
        }
    }
    ~Session() { closeShowSession(show); }
};

Session& session() {
    static Session instance;
    return instance;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const size_t at = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

// The calling thread's CPU time: what it spends itself, however busy the
// machine is.
double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

enum class Measure { wallClock, threadCpu };

// Each frame's time of the span from `start`, drawn as the capture tool draws
// a span: the clock stepped to the start undrawn, then one frame a step.
std::vector<double> spanFrameTimes(ShowSession& s, double start, Measure measure) {
    rewindShowSession(s);
    const double step = 1.0 / kFps;
    while (s.state.demo.demoTime + step <= start) {
        advanceUndrawn(s.state, step);
    }
    if (s.state.demo.demoTime < start) {
        advanceUndrawn(s.state, start - s.state.demo.demoTime);
    }
    std::vector<double> times;
    const int frames = static_cast<int>(kSpanSeconds * kFps);
    for (int i = 0; i < frames; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = threadMilliseconds();
        drawFrame(s, i == 0 ? 0.0 : step);
        qlFinish();
        times.push_back(measure == Measure::wallClock ? millisecondsSince(begin)
                                                      : threadMilliseconds() - cpuBegin);
    }
    return times;
}

// The desktop driver's frame times of the same span, from the capture tool.
std::vector<double> desktopFrameTimes(double start) {
    const std::string stats =
        (std::filesystem::temp_directory_path() / "gl_layer_bench_stats.csv").string();
    char span[128];
    std::snprintf(span, sizeof span, " --from %g --to %g --fps %d --size %dx%d", start,
                  start + kSpanSeconds - 0.5 / kFps, kFps, kWidth, kHeight);
    const std::string command = std::string(QUILLASTRA_CAPTURE) + " --stats '" + stats + "'" +
                                span + " --data . >/dev/null 2>&1";
    std::vector<double> times;
    if (std::system(command.c_str()) != 0) {
        return times;
    }
    std::ifstream in(stats);
    std::string line;
    std::getline(in, line);  // demo_time,show_time,draw_ms,readback_ms,overdraw
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string field;
        for (int i = 0; i < 3 && std::getline(fields, field, ','); ++i) {
        }
        times.push_back(std::strtod(field.c_str(), nullptr));
    }
    return times;
}

void layerBesideDesktop(benchmark::State& state) {
    ShowSession& s = session().show;
    const double start = kSpanStarts[state.range(0)];
    std::vector<double> frames;
    std::vector<double> layerCpu;
    for (auto _ : state) {
        frames = spanFrameTimes(s, start, Measure::wallClock);
        // The same frames with the layer making its batches and drawing
        // none, then with no layer: what is left is the layer's own work.
        s.layer.submitDraws = false;
        const std::vector<double> withLayer = spanFrameTimes(s, start, Measure::threadCpu);
        s.layer.submitDraws = true;
        makeGlLayerCurrent(nullptr);
        const std::vector<double> showOnly = spanFrameTimes(s, start, Measure::threadCpu);
        makeGlLayerCurrent(&s.layer);
        layerCpu.clear();
        for (size_t i = 0; i < withLayer.size(); ++i) {
            layerCpu.push_back(std::max(0.0, withLayer[i] - showOnly[i]));
        }
        double total = 0.0;
        for (double f : frames) {
            total += f;
        }
        state.SetIterationTime(total / 1000.0 / static_cast<double>(frames.size()));
    }
    const std::vector<double> desktop = desktopFrameTimes(start);
    const double median = percentile(frames, 0.5);
    const double desktopMedian = percentile(desktop, 0.5);
    state.counters["demo_time"] = start;
    state.counters["layer_median_ms"] = median;
    state.counters["layer_p90_ms"] = percentile(frames, 0.9);
    state.counters["desktop_median_ms"] = desktopMedian;
    state.counters["desktop_p90_ms"] = percentile(desktop, 0.9);
    state.counters["median_ratio"] = desktopMedian > 0 ? median / desktopMedian : 0.0;
    state.counters["layer_cpu_ms"] = percentile(layerCpu, 0.5);
    state.counters["layer_cpu_share"] = median > 0 ? percentile(layerCpu, 0.5) / median : 0.0;
}

}  // namespace

BENCHMARK(layerBesideDesktop)
    ->DenseRange(0, static_cast<int>(std::size(kSpanStarts)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
