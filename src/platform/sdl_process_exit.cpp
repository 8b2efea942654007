#include <unistd.h>

#include <cstdio>

#include "platform/process_exit.h"
#include "platform/sdl_state.h"

namespace {

void exitNow(void*, int code) {
    std::fflush(stdout);
    std::fflush(stderr);
    // X11 leaves the display at whatever mode the last client set.
    SdlState& state = sdlState();
    if (state.window != nullptr && state.modeChanged) {
        SDL_SetWindowFullscreen(state.window, 0);
        state.modeChanged = false;
    }
    _exit(code);
}

}  // namespace

ProcessExit sdlProcessExit() {
    return ProcessExit{nullptr, exitNow};
}
