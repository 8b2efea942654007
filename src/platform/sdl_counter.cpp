/*
 * Supplies the counter record with SDL's performance counter and its ticks per second; neither
 * function uses the self pointer.
 */
#include <SDL.h>

#include "platform/counter.h"
#include "platform/sdl_state.h"

namespace {

int64_t performanceCounter(void*) {
    return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

int64_t performanceFrequency(void*) {
    return static_cast<int64_t>(SDL_GetPerformanceFrequency());
}

}  // namespace

CounterSource sdlCounter() {
    return CounterSource{nullptr, performanceCounter, performanceFrequency};
}
