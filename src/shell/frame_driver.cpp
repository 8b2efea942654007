#include "shell/frame_driver.h"

#include <GL/gl.h>

#include "demo/demo_start.h"
#include "demo/frame_step.h"
#include "demo/music_sources.h"
#include "shell/capability_checks.h"
#include "shell/shell.h"
#include "shell/window_context.h"

namespace {

// The demo's process-wide records: one instance each. They are never
// destroyed, so the sound device's thread can never outlive what it reads,
// however the process ends.
DemoState& demoState = *new DemoState;
LiveMusic& liveMusic = *new LiveMusic;
MusicSource liveSource;

constexpr const char* kMusicFile = "music//Brevanul - Ready Osterlin.mp3";
constexpr const char* kSoundCaption = "Quillastra  ";

// Opens the sound output, decodes the piece and starts it from its first
// sample. A missing device ends the process with 1, a missing or unreadable
// music file with 0.
void startMusic(Shell& shell) {
    if (!openSoundDevice(liveMusic.device, 44100)) {
        showMessage(shell.platform.messages, "Problem initializing FMod. \nProgram will now exit.",
                    kSoundCaption, MessageIcon::information);
        exitProcess(shell.platform.process, 1);
        return;
    }
    DecodedAudio audio;
    std::string error;
    if (!decodeMp3Mono(kMusicFile, audio, error) || audio.samples.empty() || audio.rate <= 0) {
        showMessage(shell.platform.messages, "Problem initializing FMod. \nNo sound file.",
                    kSoundCaption, MessageIcon::information);
        exitProcess(shell.platform.process, 0);
        return;
    }
    openSpectrumAnalyser(liveMusic.analyser);
    // Frames follow each other as fast as they are drawn; a driver without
    // swap control is fine as it is.
    setSwapInterval(shell.platform.windows, 0);
    playSample(liveMusic.device, std::move(audio.samples), static_cast<uint32_t>(audio.rate));
    liveSource = liveMusicSource(liveMusic);
    demoState.music = &liveSource;
}

}  // namespace

bool initialiseDemo(Shell& shell) {
    createOffscreenBuffer(shell);
    checkGraphicsCard(shell.platform.messages);
    shell.captureLog.clear();
    LoadFailure failure;
    if (!startShow(demoState, shell.variant, shell.settings.viewWidth, shell.settings.viewHeight,
                   failure)) {
        showMessage(shell.platform.messages, failure.text.c_str(), failure.caption.c_str(),
                    MessageIcon::information);
        exitProcess(shell.platform.process, 0);
        return false;
    }
    if (shell.settings.musicEnabled) {
        startMusic(shell);
    }
    demoState.counter = shell.platform.counter;
    startDemoClock(demoState);
    return true;
}

void runFrame(Shell& shell) {
    if (demoState.show == nullptr) {
        // Nothing to draw before the show exists.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    switch (stepFrame(demoState, shell.settings.closing, shell.variant)) {
        case FrameOutcome::running:
            return;
        case FrameOutcome::showOver:
            exitProcess(shell.platform.process, 0);
            return;
        case FrameOutcome::closed:
            copyTextToClipboard(shell.captureLog, shell.platform.clipboard);
            if (demoState.music != nullptr) {
                demoState.music->close(demoState.music->self);
            }
            destroyWindowAndContext(shell);
            demoState.show.reset();
            exitProcess(shell.platform.process, 0);
            return;
    }
}

void releaseDemo(Shell&) {
    // The sound device's thread reads the sample until the device is closed.
    if (demoState.music != nullptr) {
        demoState.music->close(demoState.music->self);
        demoState.music = nullptr;
    }
    demoState.show.reset();
}

double currentDemoTime(const Shell&) {
    return demoState.demo.demoTime;
}

CaptureValues currentCaptureValues(const Shell&) {
    CaptureValues values;
    for (int i = 0; i < 3; ++i) {
        values.controlValues[i] = demoState.frame.controlValues[i];
        values.markedPoint[i] = demoState.frame.markedPoint[i];
    }
    const Vec4& eye = demoState.context->camera.eye;
    values.eye[0] = eye.x;
    values.eye[1] = eye.y;
    values.eye[2] = eye.z;
    return values;
}
