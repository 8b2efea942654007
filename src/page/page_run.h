#pragma once

#include <string>

#include "demo/frame_step.h"
#include "gl1/layer.h"
#include "page/page_music.h"
#include "shell/settings.h"
#include "web/web_canvas.h"
#include "web/web_input.h"

// One showing of the show in the page, from "Run ... " to its end: what the
// desktop's shell and demo hold for a window, with the page's canvas, keys
// and sound in their place.
struct PageRun {
    const Variant* variant = &multisampleVariant;
    Settings settings;
    DemoState state;
    PageMusic music;  // the decoded piece; its samples are handed in before the start
    MusicSource source;
    WebCanvas canvas;
    GlLayer layer;  // the show's OpenGL, over the canvas's WebGL 2
    WebInput input;
};

// The start after "Run ... ", as the desktop's after its window opened: the
// context on the canvas (#show) at the window size with the projection and
// initial state, the show's data, the music, the demo clock. On a failure
// its message is shown in the page and the exit code returned (1, as the
// desktop's); 0 for a show that runs.
int startPageRun(PageRun& run);

// One animation frame: the frame (which may end the show), then the closing
// latch from Escape or from leaving full screen, which the browser takes
// Escape for.
FrameOutcome pageFrame(PageRun& run);

// The end of the closing sequence after Escape: the music closed, the show
// let go, the context released.
void closePageRun(PageRun& run);

// The end of the show's time: the music cut, nothing else.
void cutPageRun(PageRun& run);
