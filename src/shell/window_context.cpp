/*
 * Opens and closes the show's window and GL context, turning each failure into a message box.
 * createWindowAndContext goes in a fixed order: full-screen mode check, cursor, window, context,
 * making it current, multisample check, then showing the window and setting the initial state.
 * Every failure once the window has been requested goes through failAfterRelease, which tears down
 * before the box appears. destroyWindowAndContext restores the desktop mode and cursor only while
 * Settings still says full screen.
 */
#include "shell/window_context.h"

#include "shell/capability_checks.h"
#include "shell/graphics_state.h"
#include "shell/shell.h"

namespace {

void showError(Shell& shell, const char* text) {
    showMessage(shell.platform.messages, text, "ERROR", MessageIcon::exclamation);
}

// Tears everything down first, then shows the reason, and returns false so callers can return its
// result directly.
bool failAfterRelease(Shell& shell, const char* text) {
    destroyWindowAndContext(shell);
    showError(shell, text);
    return false;
}

const char* openFailureText(WindowOpenResult result) {
    switch (result) {
        case WindowOpenResult::noGlLibrary:
            return "Can't Create A GL Device Context.";
        case WindowOpenResult::noVisual:
            return "Can't Find A Suitable PixelFormat.";
        case WindowOpenResult::noMultisampleVisual:
            return "Can't Set The PixelFormat.";
        case WindowOpenResult::failed:
        case WindowOpenResult::opened:
            break;
    }
    // `failed`, and `opened` (never passed here by the caller), fall through to the generic text.
    return "Window Creation Error.";
}

}  // namespace

bool createWindowAndContext(Shell& shell, const char* title, int width, int height,
                            bool fullscreenRequested) {
    Settings& settings = shell.settings;
    WindowSystem& windows = shell.platform.windows;
    // The choice is stored before the mode check because destroyWindowAndContext reads it to
    // decide whether to restore the desktop mode.
    settings.fullscreen = fullscreenRequested;

    if (settings.fullscreen && !offersExactMode(windows, DisplaySize{width, height})) {
        if (askYesNo(
                shell.platform.messages,
                "The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. Use Windowed "
                "Mode Instead?",
                "TRN GL ;-)", MessageIcon::exclamation)) {
            // Accepting windowed mode carries on with the same width and height.
            settings.fullscreen = false;
        } else {
            showMessage(shell.platform.messages, "Program Will Now Close.", "ERROR",
                        MessageIcon::stop);
            return false;
        }
    }
    if (settings.fullscreen) {
        showCursor(windows, false);
    }

    WindowRequest request;
    request.title = title;
    // Windowed, the window opens at (50, 50); full screen, at the origin.
    request.x = request.y = settings.fullscreen ? 0 : 50;
    request.width = width;
    request.height = height;
    request.fullscreen = settings.fullscreen;
    request.samples = shell.variant.windowSamples;
    const WindowOpenResult opened = openWindow(windows, request);
    if (opened != WindowOpenResult::opened) {
        return failAfterRelease(shell, openFailureText(opened));
    }
    if (!createContext(windows)) {
        return failAfterRelease(shell, "Can't Create A GL Rendering Context.");
    }
    if (!makeContextCurrent(windows)) {
        return failAfterRelease(shell, "Can't Activate The GL Rendering Context.");
    }
    // A multisampled request also needs the extension, which can only be checked once a context is
    // current.
    if (request.samples > 0 && !hasExtension(contextExtensions(windows), "GL_ARB_multisample")) {
        return failAfterRelease(shell, "Can't Set The PixelFormat.");
    }
    showWindow(windows);
    inhibitScreenSaver(windows);
    applyViewport(width, height);
    initGraphicsState();
    return true;
}

void destroyWindowAndContext(Shell& shell) {
    WindowSystem& windows = shell.platform.windows;
    if (shell.settings.fullscreen) {
        restoreDesktopMode(windows);
        showCursor(windows, true);
    }
    if (!releaseContext(windows)) {
        showMessage(shell.platform.messages, "Release Of DC And RC Failed.", "SHUTDOWN ERROR",
                    MessageIcon::information);
    }
    destroyWindow(windows);
}
