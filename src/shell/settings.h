#pragma once

#include <array>

#include "demo/closing_latch.h"

// Virtual-key codes the key table is indexed by (letters and digits are
// their capitals' codes).
constexpr int virtualKeyEscape = 0x1B;

// The dialog's choices, window and drawing sizes, the window's state and the
// closing latch.
struct Settings {
    bool musicEnabled = true;
    bool fullscreen = false;
    bool force16x9 = false;
    int windowWidth = 0;
    int windowHeight = 0;
    int viewWidth = 0;  // the drawing size: the window's, except with force16x9
    int viewHeight = 0;
    bool active = true;  // the window is not minimised
    std::array<bool, 256> keys{};
    bool escapePressed = false;  // Escape went down since the last pass of the main loop
    ClosingLatch closing;
};
