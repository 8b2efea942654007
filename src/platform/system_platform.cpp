/*
 * Builds the SDL-backed platform once, on first call; later calls return the same one.
 */
#include "platform/platform.h"
#include "platform/sdl_state.h"

Platform& systemPlatform() {
    static Platform platform{sdlWindowSystem(), sdlMessageBoxes(), sdlClipboard(), sdlCounter(),
                             sdlProcessExit()};
    return platform;
}
