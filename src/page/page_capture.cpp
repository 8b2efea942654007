#include "page/page_capture.h"

#include "gl1/opengl.h"

#include <cmath>

#include "demo/show_seek.h"
#include "demo/show_start.h"
#include "page/page_canvas.h"

namespace {

constexpr int64_t kTicksPerSecond = 1000000000;

}  // namespace

bool startPageCapture(PageCapture& c, int width, int height, std::string& error) {
    WebCanvasRequest request;
    request.width = width;
    request.height = height;
    request.samples = c.variant->windowSamples;
    request.keepPicture = true;
    if (!openPageGl(c.canvas, c.layer, request, error)) {
        return false;
    }
    glViewport(0, 0, width, height);
    LoadFailure failure;
    if (!startShow(c.state, *c.variant, width, height, failure)) {
        error = failure.caption + ": " + failure.text;
        return false;
    }
    if (c.music.audio.samples.empty() || c.music.audio.rate <= 0) {
        error = "Quillastra  : Problem initializing FMod. \nNo sound file.";
        return false;
    }
    if (!openSpectrumAnalyser(c.music.analyser)) {
        error = "the spectrum analyser could not be set up";
        return false;
    }
    c.music.time = &c.state.demo.demoTime;
    c.source = clockedMusicSource(c.music);
    c.state.music = &c.source;
    c.state.counter = CounterSource{&c.ticks, [](void* t) { return *static_cast<int64_t*>(t); },
                                    [](void*) { return kTicksPerSecond; }};
    startDemoClock(c.state);
    return true;
}

void drawCaptureFrame(PageCapture& c, double showTime) {
    advanceNearShowTime(c.state, showTime);
    drawNextCaptureFrame(c, stepToShowTime(c.state, showTime));
}

void drawNextCaptureFrame(PageCapture& c, double step) {
    // The clock record restarts where the undrawn steps left the demo time.
    const double demoTime = c.state.demo.demoTime;
    resetClock(c.state.clock, c.state.counter);
    c.state.clock.lastClock = readClock(c.state.clock, c.state.counter);
    c.state.demo.demoTime = demoTime;
    c.ticks += std::llround(step * kTicksPerSecond);
    stepFrame(c.state, c.closing, *c.variant);
}
