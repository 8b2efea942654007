#pragma once

#include <cstdint>
#include <string>

#include "demo/clocked_music.h"
#include "demo/frame_step.h"
#include "gl1/layer.h"
#include "web/web_canvas.h"

// The page's capture mode: exactly the frame the desktop's capture tool draws
// at a show time and size. The show starts in a canvas of that size, the
// clock runs on a fixed step, and the music (decoded whole, handed in before
// the start) is addressed by the demo time.
struct PageCapture {
    const Variant* variant = &multisampleVariant;
    DemoState state;
    ClockedMusic music;
    MusicSource source;
    ClosingLatch closing;  // never set
    int64_t ticks = 0;     // the fixed-step counter, in nanoseconds
    WebCanvas canvas;
    GlLayer layer;
};

// Starts the show in a width x height canvas (#show) kept readable after it
// is shown. False with the message ("caption: text") on a failure.
bool startPageCapture(PageCapture& capture, int width, int height, std::string& error);

// Runs the clocks forward in the show's seek steps and draws the frame whose
// last step lands exactly on `showTime`.
void drawCaptureFrame(PageCapture& capture, double showTime);

// Draws the frame `step` seconds of demo time after the last one.
void drawNextCaptureFrame(PageCapture& capture, double step);
