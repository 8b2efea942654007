#include <SDL.h>

#include "platform/counter.h"
#include "platform/sdl_state.h"

namespace {

class SdlCounter final : public Counter {
public:
    std::uint64_t now() override { return SDL_GetPerformanceCounter(); }
    std::uint64_t frequency() override { return SDL_GetPerformanceFrequency(); }
};

}  // namespace

Counter& sdlCounter() {
    static SdlCounter counter;
    return counter;
}
