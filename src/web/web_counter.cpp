/*
 * Exposes emscripten_get_now's milliseconds as a rounded microsecond counter with a fixed
 * frequency of one million.
 */
#include "web/web_counter.h"

#include <emscripten/emscripten.h>

#include <cmath>

CounterSource webCounter() {
    CounterSource source;
    source.counter = [](void*) {
        return static_cast<int64_t>(std::llround(emscripten_get_now() * 1000.0));
    };
    source.frequency = [](void*) { return static_cast<int64_t>(1000000); };
    return source;
}
