#include "shell/demo_seam.h"

#include <GL/gl.h>

#include <cstdio>
#include <string>

#include "assets/texture_batch.h"
#include "demo/demo_start.h"
#include "demo/platform_upload_contexts.h"
#include "shell/capability_checks.h"
#include "shell/shell.h"

namespace {

constexpr const char* kSoundCaption = "Quillastra  ";

// Without a sound device or a readable music file the process ends.
bool startMusic(Shell& shell, Demo& demo) {
    std::string reason;
    switch (startLiveMusic(demo, shell.platform.windows, reason)) {
        case MusicStart::playing:
            return true;
        case MusicStart::noSoundDevice:
            showMessage(shell.platform.messages,
                        "Problem initializing FMod. \nProgram will now exit.", kSoundCaption,
                        MessageIcon::information);
            return false;
        case MusicStart::noMusicFile:
            showMessage(shell.platform.messages, "Problem initializing FMod. \nNo sound file.",
                        kSoundCaption, MessageIcon::information);
            std::fprintf(stderr, "%s: %s: %s\n", shell.variant.programName, musicFile,
                         reason.c_str());
            return false;
    }
    return false;
}

}  // namespace

bool initialiseDemo(Shell& shell, Demo& demo) {
    if (!createOffscreenBuffer(shell)) {
        return false;
    }
    checkGraphicsCard(shell.platform.messages);
    markPhase(shell.timings, "surfaces");
    shell.captureLog.clear();
    // The music decodes while the show's data loads.
    if (shell.settings.musicEnabled) {
        beginMusicDecode(demo);
    }
    LoadFailure failure;
    // The pictures upload on the loading threads where the window system
    // gives them contexts of their own.
    WindowUploadContexts uploadContexts;
    demo.state.context->uploads =
        windowUploadContexts(uploadContexts, shell.platform.windows, textureWorkerCount());
    const bool loaded = startShow(demo.state, shell.variant, shell.settings.viewWidth,
                                  shell.settings.viewHeight, failure);
    demo.state.context->uploads = UploadContexts{};
    // Damaged pictures are drawn as far as they decoded, and said so.
    for (const std::string& warning : failure.warnings) {
        std::fprintf(stderr, "%s\n", warning.c_str());
    }
    markPhase(shell.timings, "show data");
    if (!loaded) {
        showMessage(shell.platform.messages, failure.text.c_str(), failure.caption.c_str(),
                    MessageIcon::information);
        return false;
    }
    if (shell.settings.musicEnabled && !startMusic(shell, demo)) {
        return false;
    }
    markPhase(shell.timings, "music");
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
