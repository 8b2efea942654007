#pragma once

#include <SDL.h>

#include <vector>

#include "platform/platform.h"

// What the SDL-backed parts of the platform share: the show's window, its
// contexts, and whether the display mode was changed for it.
struct SdlState {
    bool videoOpen = false;
    bool glLibraryLoaded = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::vector<SDL_GLContext> sharedContexts;
    bool modeChanged = false;
};

SdlState& sdlState();

// Runs a dialog in its own SDL window drawn with Dear ImGui.
int runImGuiDialog(const DialogTemplate& dialog, DialogState& state);

// The SDL-backed parts, one record each. They keep their state in sdlState().
WindowSystem sdlWindowSystem();
MessageBoxes sdlMessageBoxes();
Clipboard sdlClipboard();
CounterSource sdlCounter();
ProcessExit sdlProcessExit();
