#include "shell/window_events.h"

#include "shell/frame_driver.h"
#include "shell/shell.h"
#include "shell/window_context.h"

void handleWindowEvent(Shell& shell, const WindowEvent& event) {
    Settings& settings = shell.settings;
    switch (event.kind) {
        case WindowEventKind::minimised:
            settings.active = false;
            break;
        case WindowEventKind::restored:
            settings.active = true;
            break;
        case WindowEventKind::resized:
            applyViewport(event.width, event.height);
            break;
        case WindowEventKind::keyDown:
        case WindowEventKind::keyUp:
            if (event.key >= 0 && event.key < static_cast<int>(settings.keys.size())) {
                settings.keys[event.key] = event.kind == WindowEventKind::keyDown;
            }
            break;
        case WindowEventKind::middleButton:
            appendCapture(shell.captureLog, currentCaptureValues(shell));
            break;
        case WindowEventKind::wheel:
        case WindowEventKind::closeRequested:
            break;
    }
}
