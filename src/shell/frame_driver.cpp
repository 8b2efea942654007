#include "shell/frame_driver.h"

#include <GL/gl.h>

#include "demo/demo_start.h"
#include "demo/frame_step.h"
#include "demo/music_sources.h"
#include "shell/capability_checks.h"
#include "shell/shell.h"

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
// sample. Without a sound device the process ends with 1, without a readable
// music file with 0.
bool startMusic(Shell& shell, int& exitCode) {
    if (!openSoundDevice(liveMusic.device, 44100)) {
        showMessage(shell.platform.messages, "Problem initializing FMod. \nProgram will now exit.",
                    kSoundCaption, MessageIcon::information);
        exitCode = 1;
        return false;
    }
    DecodedAudio audio;
    std::string error;
    if (!decodeMp3Mono(kMusicFile, audio, error) || audio.samples.empty() || audio.rate <= 0) {
        showMessage(shell.platform.messages, "Problem initializing FMod. \nNo sound file.",
                    kSoundCaption, MessageIcon::information);
        exitCode = 0;
        return false;
    }
    openSpectrumAnalyser(liveMusic.analyser);
    // Frames follow each other as fast as they are drawn; a driver without
    // swap control is fine as it is.
    setSwapInterval(shell.platform.windows, 0);
    playSample(liveMusic.device, std::move(audio.samples), static_cast<uint32_t>(audio.rate));
    liveSource = liveMusicSource(liveMusic);
    demoState.music = &liveSource;
    return true;
}

}  // namespace

bool initialiseDemo(Shell& shell, int& exitCode) {
    exitCode = 0;
    if (!createOffscreenBuffer(shell)) {
        return false;
    }
    checkGraphicsCard(shell.platform.messages);
    shell.captureLog.clear();
    LoadFailure failure;
    if (!startShow(demoState, shell.variant, shell.settings.viewWidth, shell.settings.viewHeight,
                   failure)) {
        showMessage(shell.platform.messages, failure.text.c_str(), failure.caption.c_str(),
                    MessageIcon::information);
        return false;
    }
    if (shell.settings.musicEnabled && !startMusic(shell, exitCode)) {
        return false;
    }
    demoState.counter = shell.platform.counter;
    startDemoClock(demoState);
    return true;
}

FrameOutcome runFrame(Shell& shell) {
    if (demoState.show == nullptr) {
        // Nothing to draw before the show exists.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return FrameOutcome::running;
    }
    return stepFrame(demoState, shell.settings.closing, shell.variant);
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
