// The show in a web page: what the page (page.js) calls. Each showing, and
// each capture, runs in an instance of its own, as each run of the desktop
// program is a process of its own.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "demo/rehearsal.h"
#include "demo/show_seek.h"
#include "demo/show_start.h"
#include "page/page_capture.h"
#include "page/page_run.h"
#include "page/page_setup.h"
#include "web/web_page.h"

namespace {

// What this instance holds between the page's calls.
struct Program {
    DisplayModeList modes;
    DecodedAudio audio;  // the piece, handed in by the page
    std::unique_ptr<PageRun> run;
    std::unique_ptr<PageCapture> capture;
    std::string text;  // the last text handed to the page
};

Program& program() {
    static Program instance;
    return instance;
}

EM_BOOL runFrame(double, void*) {
    PageRun& run = *program().run;
    switch (pageFrame(run)) {
        case FrameOutcome::running:
            return EM_TRUE;
        case FrameOutcome::showOver:
            cutPageRun(run);
            reportWebEnd(0);
            return EM_FALSE;
        case FrameOutcome::closed:
            closePageRun(run);
            reportWebEnd(0);
            return EM_FALSE;
    }
    return EM_FALSE;
}

}  // namespace

extern "C" {

// The resolutions offered for a screen, one a line: "width height label",
// the default one first marked by a line "default N".
EMSCRIPTEN_KEEPALIVE const char* quillastra_modes(int screenWidth, int screenHeight) {
    Program& p = program();
    p.modes = pageDisplayModes(DisplaySize{screenWidth, screenHeight});
    p.text = "default " + std::to_string(defaultDisplayMode(p.modes)) + "\n";
    for (const DisplaySize& mode : p.modes) {
        p.text += std::to_string(mode.width) + " " + std::to_string(mode.height) +
                  displayModeLabel(mode) + "\n";
    }
    return p.text.c_str();
}

// Every file the show reads, one a line, as the desktop names them: the
// pictures, the logo, the shapes, then the music.
EMSCRIPTEN_KEEPALIVE const char* quillastra_data_files() {
    Program& p = program();
    p.text.clear();
    for (const std::string& file : showDataFiles()) {
        p.text += file + "\n";
    }
    p.text += std::string(musicFile) + "\n";
    return p.text.c_str();
}

// Room for the decoded piece: `count` mono 16-bit samples at `rate`, for the
// page to fill before a run or a capture.
EMSCRIPTEN_KEEPALIVE int16_t* quillastra_music_room(uint32_t count, int rate) {
    DecodedAudio& audio = program().audio;
    audio.samples.assign(count, 0);
    audio.rate = rate;
    return audio.samples.data();
}

// "Run ... ": starts the show in the canvas #show with the form's choices and
// plays it on animation frames, from show time `from` when it is later than
// the show's start (the desktop's --from). Returns 0 when it runs; otherwise
// the exit code, after the message is shown.
EMSCRIPTEN_KEEPALIVE int quillastra_run(int mode, int music, int windowed, int force16x9,
                                        int singleSample, double from) {
    Program& p = program();
    p.run = std::make_unique<PageRun>();
    PageRun& run = *p.run;
    run.variant = singleSample != 0 ? &singleSampleVariant : &multisampleVariant;
    const PageChoices choices{mode, music != 0, windowed != 0, force16x9 != 0};
    if (!applyPageChoices(choices, p.modes, run.settings)) {
        showWebMessage("No display mode to open the show at.", "ERROR");
        return 1;
    }
    run.music.audio = std::move(p.audio);
    if (const int code = startPageRun(run); code != 0) {
        return code;
    }
    if (from > kRehearsalEarliest) {
        seekShowTime(run.state, std::min(from, kRehearsalLatest));
    }
    emscripten_request_animation_frame_loop(runFrame, nullptr);
    return 0;
}

// The window size the run opened (for the page to lay the canvas out).
EMSCRIPTEN_KEEPALIVE int quillastra_run_width() {
    return program().run != nullptr ? program().run->settings.windowWidth : 0;
}
EMSCRIPTEN_KEEPALIVE int quillastra_run_height() {
    return program().run != nullptr ? program().run->settings.windowHeight : 0;
}

// Where the running show stands, for the page's status: demo time, show
// time and music time in seconds (all 0 before a run).
EMSCRIPTEN_KEEPALIVE const double* quillastra_clocks() {
    static double clocks[3];
    clocks[0] = clocks[1] = clocks[2] = 0.0;
    if (const PageRun* run = program().run.get(); run != nullptr && run->state.show != nullptr) {
        clocks[0] = run->state.demo.demoTime;
        clocks[1] = run->state.show->clock.showTime;
        clocks[2] = run->state.demo.musicTime;
    }
    return clocks;
}

// Capture mode: the frame at show time `time`, `width` x `height`, in the
// canvas #show; the page hears of it through reportWebCapture.
EMSCRIPTEN_KEEPALIVE void quillastra_capture(double time, int width, int height, int singleSample) {
    Program& p = program();
    p.capture = std::make_unique<PageCapture>();
    PageCapture& capture = *p.capture;
    capture.variant = singleSample != 0 ? &singleSampleVariant : &multisampleVariant;
    capture.music.audio = std::move(p.audio);
    std::string error;
    if (!startPageCapture(capture, width, height, error)) {
        reportWebCapture(error.c_str());
        return;
    }
    drawCaptureFrame(capture, time);
    reportWebCapture(nullptr);
}

// Benchmarks, after a capture: the next frame `step` seconds later, with the
// layer's batches drawn (submit 1) or made and thrown away (0).
EMSCRIPTEN_KEEPALIVE void quillastra_capture_next(double step, int submit) {
    if (PageCapture* capture = program().capture.get(); capture != nullptr) {
        capture->layer.submitDraws = submit != 0;
        drawNextCaptureFrame(*capture, step);
    }
}
}

int main() {
    return 0;
}
