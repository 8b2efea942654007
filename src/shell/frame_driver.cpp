/*
 * Starts the show once the window's context exists, draws its frames, and picks the exit code when
 * the start fails. initialiseDemo runs its steps in order and stops at the first failure, with the
 * music last. runFrame draws only after startShow has made the show.
 */
#include "shell/frame_driver.h"

#include <GL/gl.h>

#include "demo/demo_start.h"
#include "shell/capability_checks.h"
#include "shell/shell.h"

namespace {

constexpr const char* kSoundCaption = "Quillastra  ";

// Without a sound device the process ends with 1, without a readable music
// file with 0.
bool startMusic(Shell& shell, Demo& demo, int& exitCode) {
    switch (startLiveMusic(demo, shell.platform.windows)) {
        case MusicStart::playing:
            return true;
        case MusicStart::noSoundDevice:
            showMessage(shell.platform.messages,
                        "Problem initializing FMod. \nProgram will now exit.", kSoundCaption,
                        MessageIcon::information);
            exitCode = 1;
            return false;
        case MusicStart::noMusicFile:
            showMessage(shell.platform.messages, "Problem initializing FMod. \nNo sound file.",
                        kSoundCaption, MessageIcon::information);
            exitCode = 0;
            return false;
    }
    return false;
}

}  // namespace

bool initialiseDemo(Shell& shell, Demo& demo, int& exitCode) {
    // Every failure other than a missing sound device leaves this at 0.
    exitCode = 0;
    // Runs first; afterwards the window's context is current again for the card check and the
    // show's data.
    if (!createOffscreenBuffer(shell)) {
        return false;
    }
    checkGraphicsCard(shell.platform.messages);
    shell.captureLog.clear();
    LoadFailure failure;
    if (!startShow(demo.state, shell.variant, shell.settings.viewWidth, shell.settings.viewHeight,
                   failure)) {
        showMessage(shell.platform.messages, failure.text.c_str(), failure.caption.c_str(),
                    MessageIcon::information);
        return false;
    }
    if (shell.settings.musicEnabled && !startMusic(shell, demo, exitCode)) {
        return false;
    }
    // Reached only when the data loaded and any enabled music is playing.
    demo.state.counter = shell.platform.counter;
    startDemoClock(demo.state);
    return true;
}

FrameOutcome runFrame(Shell& shell, Demo& demo) {
    if (demo.state.show == nullptr) {
        // Nothing to draw before the show exists.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return FrameOutcome::running;
    }
    return stepFrame(demo.state, shell.settings.closing, shell.variant);
}
