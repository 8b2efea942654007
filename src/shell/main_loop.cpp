#include "shell/main_loop.h"

#include <cstdio>
#include <string>

#include "demo/rehearsal.h"
#include "demo/show_seek.h"
#include "shell/capture_text.h"
#include "shell/demo_seam.h"
#include "shell/setup_dialog.h"
#include "shell/window_context.h"
#include "shell/window_events.h"

void latchEscape(Settings& settings, double demoTime) {
    const bool pressed = settings.keys[virtualKeyEscape] || settings.escapePressed;
    settings.escapePressed = false;
    if (pressed && !settings.closing.finished) {
        settings.closing.finished = true;
        settings.closing.finishTime = demoTime;
    }
}

namespace {

// Ends the process with the code. The real platform never returns from it; a
// test's does, and the shell then returns the code.
int endProcess(Shell& shell, int code) {
    exitProcess(shell.platform.process, code);
    return code;
}

// The end of the closing sequence after Escape: the capture text on the
// clipboard, the music closed and the show let go, the window released.
void closeShow(Shell& shell, Demo& demo) {
    copyTextToClipboard(shell.captureLog, shell.platform.clipboard);
    releaseDemo(demo);
    destroyWindowAndContext(shell);
}

}  // namespace

FrameOutcome idlePass(Shell& shell, Demo& demo) {
    if (shell.settings.active) {
        rehearsalBeforeFrame(shell.rehearsal, demo.state);
        const FrameOutcome outcome = runFrame(shell, demo);
        if (outcome != FrameOutcome::running) {
            return outcome;  // the process ends before the swap
        }
        drawRehearsalOverlay(shell.rehearsal, demo.state);
    }
    latchEscape(shell.settings, demo.state.demo.demoTime);
    swapBuffers(shell.platform.windows);
    markPhase(shell.timings, "first frame");
    printTimings(shell.timings, stderr);
    return FrameOutcome::running;
}

int runShell(Shell& shell, Demo& demo) {
    WindowSystem& windows = shell.platform.windows;
    // Without a display nothing can be shown, not even the dialog.
    if (!openDisplay(windows)) {
        const std::string reason = windowSystemError(windows);  // before the box has its say
        showMessage(shell.platform.messages, "Failed To Register The Window Class.", "ERROR",
                    MessageIcon::exclamation);
        std::fprintf(stderr, "%s: no display: %s\n", shell.variant.programName, reason.c_str());
        return kStartFailedExitCode;
    }
    enumerateDisplayModes(shell.displayModes, windows);
    if (shell.launch.skipDialog) {
        // The command line's choices, by the dialog's rules.
        if (!applyCommandLine(shell.launch, shell.displayModes, shell.settings)) {
            showMessage(shell.platform.messages, "No display mode to open the show at.", "ERROR",
                        MessageIcon::exclamation);
            return kStartFailedExitCode;
        }
    } else if (!runSetupDialog(windows, shell.displayModes, shell.settings)) {
        return endProcess(shell, 0);
    }
    shell.timings.enabled = shell.launch.timings;
    startTimings(shell.timings);
    const Settings& settings = shell.settings;
    if (!createWindowAndContext(shell, showWindowTitle, settings.windowWidth, settings.windowHeight,
                                settings.fullscreen)) {
        return kStartFailedExitCode;
    }
    markPhase(shell.timings, "window");
    if (!initialiseDemo(shell, demo)) {
        return endProcess(shell, kStartFailedExitCode);
    }
    shell.rehearsal.enabled = shell.launch.rehearse;
    if (shell.launch.fromGiven) {
        seekShowTime(demo.state, shell.launch.from);
    }
    // One event per pass; a frame only when none is waiting.
    for (;;) {
        WindowEvent event;
        if (nextEvent(windows, event)) {
            if (event.kind == WindowEventKind::closeRequested) {
                break;
            }
            handleWindowEvent(shell, demo, event);
            continue;
        }
        switch (idlePass(shell, demo)) {
            case FrameOutcome::running:
                break;
            case FrameOutcome::showOver:
                // At once: nothing is released and the music is cut.
                return endProcess(shell, 0);
            case FrameOutcome::closed:
                closeShow(shell, demo);
                return endProcess(shell, 0);
        }
    }
    releaseDemo(demo);
    destroyWindowAndContext(shell);
    return 0;
}
