/*
 * Runs one showing in the page in three phases. startPageRun opens the GL context on the canvas,
 * loads the show and optionally starts the music, and only then starts input and the demo clock.
 * pageFrame steps each frame and latches the close on Escape. closePageRun or cutPageRun then ends
 * the run. Every start failure after the context opens goes through releaseShow, so input, show
 * data, analyser and context are let go together.
 */
#include "page/page_run.h"

#include <cstdio>

#include "demo/show_start.h"
#include "page/page_canvas.h"
#include "shell/graphics_state.h"
#include "web/web_audio.h"
#include "web/web_counter.h"
#include "web/web_page.h"

namespace {

constexpr int kStartFailed = 1;
constexpr const char* kSoundCaption = "Quillastra  ";
constexpr int kEscapeKey = 0x1B;

int fail(const char* text, const char* caption) {
    showWebMessage(text, caption);
    return kStartFailed;
}

int startMusic(PageRun& run) {
    // Empty samples or a zero or negative rate mean there is nothing to play, so the start fails
    // before any audio is started.
    if (run.music.audio.samples.empty() || run.music.audio.rate <= 0) {
        return fail("Problem initializing FMod. \nNo sound file.", kSoundCaption);
    }
    if (!openSpectrumAnalyser(run.music.analyser) || !webAudioStart()) {
        return fail("Problem initializing FMod. \nProgram will now exit.", kSoundCaption);
    }
    run.source = pageMusicSource(run.music);
    // The demo reaches the music only through this pointer. closePageRun treats a non-null pointer
    // as music that was started and must be closed.
    run.state.music = &run.source;
    return 0;
}

void releaseShow(PageRun& run) {
    stopWebInput();
    run.state.show.reset();
    closeSpectrumAnalyser(run.music.analyser);
    closePageGl(run.canvas, run.layer);
}

}  // namespace

int startPageRun(PageRun& run) {
    const Settings& settings = run.settings;
    WebCanvasRequest request;
    request.width = settings.windowWidth;
    request.height = settings.windowHeight;
    request.samples = run.variant->windowSamples;
    std::string reason;
    if (!openPageGl(run.canvas, run.layer, request, reason)) {
        showWebMessage("Can't Create A GL Rendering Context.", "ERROR");
        std::printf("%s\n", reason.c_str());
        return kStartFailed;
    }
    applyViewport(settings.windowWidth, settings.windowHeight);
    initGraphicsState();

    LoadFailure failure;
    const bool loaded =
        startShow(run.state, *run.variant, settings.viewWidth, settings.viewHeight, failure);
    // Damaged pictures are drawn as far as they decoded, and said so.
    for (const std::string& warning : failure.warnings) {
        std::printf("%s\n", warning.c_str());
    }
    if (!loaded) {
        // A show that failed to load still had its context opened, so it is released before the
        // message is shown.
        releaseShow(run);
        return fail(failure.text.c_str(), failure.caption.c_str());
    }
    if (settings.musicEnabled) {
        if (const int code = startMusic(run); code != 0) {
            releaseShow(run);
            return code;
        }
    }
    startWebInput(run.input);
    // Set before startDemoClock, which is handed the whole state, counter included.
    run.state.counter = webCounter();
    startDemoClock(run.state);
    return 0;
}

FrameOutcome pageFrame(PageRun& run) {
    const FrameOutcome outcome = stepFrame(run.state, run.settings.closing, *run.variant);
    if (outcome != FrameOutcome::running) {
        return outcome;
    }
    WebInput& input = run.input;
    const bool escape = input.keys[kEscapeKey] || input.escapePressed || input.leftFullscreen;
    // Both flags are one-shot: they are cleared each frame after being read, while the key array
    // stays as the input layer last left it.
    input.escapePressed = false;
    input.leftFullscreen = false;
    ClosingLatch& closing = run.settings.closing;
    // The latch is set once. A second Escape during the closing sequence keeps the first
    // finishTime.
    if (escape && !closing.finished) {
        closing.finished = true;
        closing.finishTime = run.state.demo.demoTime;
    }
    return outcome;
}

void closePageRun(PageRun& run) {
    // Null when music was disabled, so a run without music goes straight to releasing the show.
    if (run.state.music != nullptr) {
        run.state.music->close(run.state.music->self);
        run.state.music = nullptr;
    }
    releaseShow(run);
}

void cutPageRun(PageRun& run) {
    // Unlike closePageRun, this stops only the audio and input; the show data, analyser and
    // context stay held.
    webAudioStop();
    run.state.music = nullptr;
    stopWebInput();
}
