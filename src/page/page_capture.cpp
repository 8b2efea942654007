/*
 * Starts the capture. It opens GL in the canvas, starts the show, checks the music and the
 * analyser, and then wires the music source and the fixed-step counter into the show state. The
 * demo clock starts last, after everything it drives is in place. The two draw functions then
 * advance the show, either to a show time or by a step.
 */
#include "page/page_capture.h"

#include "gl1/opengl.h"

#include "demo/fixed_steps.h"
#include "demo/show_start.h"
#include "page/page_canvas.h"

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
    // The music must be handed in before the start; empty samples or a rate of zero or below fail
    // here.
    if (c.music.audio.samples.empty() || c.music.audio.rate <= 0) {
        error = "Quillastra  : Problem initializing FMod. \nNo sound file.";
        return false;
    }
    if (!openSpectrumAnalyser(c.music.analyser)) {
        error = "the spectrum analyser could not be set up";
        return false;
    }
    // The music reads the demo time through a pointer into c.state, so c must stay where it is
    // while the show runs.
    c.music.time = &c.state.demo.demoTime;
    c.source = clockedMusicSource(c.music);
    c.state.music = &c.source;
    c.state.counter = fixedStepCounter(c.ticks);
    startDemoClock(c.state);
    return true;
}

void drawCaptureFrame(PageCapture& c, double showTime) {
    drawAtShowTime(c.state, c.ticks, c.closing, *c.variant, showTime);
}

void drawNextCaptureFrame(PageCapture& c, double step) {
    drawFixedStep(c.state, c.ticks, c.closing, *c.variant, step);
}
