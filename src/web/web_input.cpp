/*
 * Registers window key callbacks and a document full-screen callback that write into a
 * caller-owned WebInput until stopWebInput unregisters them. Key events set or clear a flag per
 * key code and latch Escape presses. Full-screen changes record the current state and latch the
 * viewer leaving it. Start also reads the full-screen state once, so it is right before the first
 * change event.
 */
#include "web/web_input.h"

#include <emscripten/html5.h>

namespace {

constexpr int kEscape = 0x1B;

EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent* event, void* data) {
    WebInput& input = *static_cast<WebInput*>(data);
    const unsigned code = event->keyCode;
    const bool down = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    // Codes of 256 or more have no flag and only count if they are Escape.
    if (code < input.keys.size()) {
        input.keys[code] = down;
    }
    if (down && code == kEscape) {
        input.escapePressed = true;
    }
    // The show's keys are its own; the others (reload, developer tools) stay the browser's.
    return code == kEscape;
}

EM_BOOL onFullscreen(int, const EmscriptenFullscreenChangeEvent* event, void* data) {
    WebInput& input = *static_cast<WebInput*>(data);
    // Only going from full screen to windowed sets the latch; entering it does not.
    if (input.fullscreen && !event->isFullscreen) {
        input.leftFullscreen = true;
    }
    input.fullscreen = event->isFullscreen;
    return false;
}

}  // namespace

void startWebInput(WebInput& input) {
    const char* target = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(target, &input, true, onKey);
    emscripten_set_keyup_callback(target, &input, true, onKey);
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, &input, true,
                                             onFullscreen);
    EmscriptenFullscreenChangeEvent state;
    if (emscripten_get_fullscreen_status(&state) == EMSCRIPTEN_RESULT_SUCCESS) {
        input.fullscreen = state.isFullscreen;
    }
}

void stopWebInput() {
    const char* target = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    // Null callbacks remove the handlers, after which the input is no longer written.
    emscripten_set_keydown_callback(target, nullptr, true, nullptr);
    emscripten_set_keyup_callback(target, nullptr, true, nullptr);
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true,
                                             nullptr);
}
