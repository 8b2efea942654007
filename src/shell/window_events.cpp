/*
 * Turns one window event into changes on the shell: the active flag, the projection, the key
 * table, the rehearsal controls and the capture log. The main loop passes every event here except
 * the close request, which it handles itself.
 */
#include "shell/window_events.h"

#include "demo/demo.h"
#include "shell/capture_text.h"
#include "shell/shell.h"
#include "shell/window_context.h"

namespace {

// What a middle-button capture prints: the frame record's values and the
// view camera's eye.
CaptureValues captureValues(const Demo& demo) {
    CaptureValues values;
    // Copies the three control values and the marked point straight from the current frame record.
    for (int i = 0; i < 3; ++i) {
        values.controlValues[i] = demo.state.frame.controlValues[i];
        values.markedPoint[i] = demo.state.frame.markedPoint[i];
    }
    // The eye is read through the context pointer, so a capture needs the demo's context to be
    // set.
    const Vec4& eye = demo.state.context->camera.eye;
    values.eye[0] = eye.x;
    values.eye[1] = eye.y;
    values.eye[2] = eye.z;
    return values;
}

}  // namespace

void handleWindowEvent(Shell& shell, Demo& demo, const WindowEvent& event) {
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
            // Codes outside 0..255 skip the table but still reach the Escape and rehearsal checks.
            if (event.key >= 0 && event.key < static_cast<int>(settings.keys.size())) {
                settings.keys[event.key] = event.kind == WindowEventKind::keyDown;
            }
            if (event.kind == WindowEventKind::keyDown && event.key == virtualKeyEscape) {
                settings.escapePressed = true;  // a tap ends the show, however short
            }
            // Rehearsal keys act only on key down and only with rehearsal enabled; rehearsalKeyFor
            // decides which codes count.
            if (RehearsalKey rehearsalKey; event.kind == WindowEventKind::keyDown &&
                                           shell.rehearsal.enabled &&
                                           rehearsalKeyFor(event.key, rehearsalKey)) {
                pressRehearsalKey(shell.rehearsal, demo.state, rehearsalKey);
            }
            break;
        case WindowEventKind::middleButton:
            appendCapture(shell.captureLog, captureValues(demo));
            break;
        case WindowEventKind::wheel:
        case WindowEventKind::closeRequested:
            break;
    }
}
