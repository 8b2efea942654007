#pragma once

#include <array>

// Keys and the full-screen state as the page reports them, kept between
// frames: key-down flags indexed by the browser's key codes (which are the
// desktop's virtual-key codes for the keys the show knows), and whether the
// viewer has left full screen (the browser takes Escape for that itself).
struct WebInput {
    std::array<bool, 256> keys{};
    bool escapePressed = false;   // Escape went down since it was last read
    bool fullscreen = false;      // the show's element is full screen now
    bool leftFullscreen = false;  // it was, and the viewer left it
};

// Starts keeping `input` up to date from the page's key and full-screen
// events; `input` must stay where it is until stopWebInput.
void startWebInput(WebInput& input);
void stopWebInput();
