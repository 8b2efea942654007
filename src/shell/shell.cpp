/*
 * Runs the shell's whole life: display, mode list, setup dialog and window, then a loop that
 * handles one window event per pass and draws only when the queue is empty. The close request ends
 * the loop, and the demo is released before the window and context.
 */
#include "shell/shell.h"

#include "shell/frame_driver.h"
#include "shell/setup_dialog.h"
#include "shell/window_context.h"
#include "shell/window_events.h"

void latchEscape(Settings& settings, double demoTime) {
    // The first finish time sticks: a later Escape leaves the latch alone.
    if (settings.keys[virtualKeyEscape] && !settings.closing.finished) {
        settings.closing.finished = true;
        settings.closing.finishTime = demoTime;
    }
}

void idlePass(Shell& shell) {
    if (shell.settings.active) {
        runFrame(shell);
    }
    // The latch is checked even while minimised, so Escape still closes a hidden window.
    latchEscape(shell.settings, currentDemoTime(shell));
    swapBuffers(shell.platform.windows);
}

int runShell(Shell& shell) {
    WindowSystem& windows = shell.platform.windows;
    // Without a display nothing can be shown, not even the dialog.
    if (!openDisplay(windows)) {
        showMessage(shell.platform.messages, "Failed To Register The Window Class.", "ERROR",
                    MessageIcon::exclamation);
        return 0;
    }
    enumerateDisplayModes(shell.displayModes, windows);
    if (!runSetupDialog(shell)) {
        return 0;
    }
    const Settings& settings = shell.settings;
    if (!createWindowAndContext(shell, showWindowTitle, settings.windowWidth, settings.windowHeight,
                                32, settings.fullscreen)) {
        return 0;
    }
    // One event per pass; a frame only when none is waiting.
    for (;;) {
        WindowEvent event;
        if (nextEvent(windows, event)) {
            if (event.kind == WindowEventKind::closeRequested) {
                break;
            }
            handleWindowEvent(shell, event);
            continue;
        }
        idlePass(shell);
    }
    // The demo goes first, while the context that destroyWindowAndContext releases still exists.
    releaseDemo(shell);
    destroyWindowAndContext(shell);
    return 0;
}
