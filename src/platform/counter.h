#pragma once

#include <cstdint>

// The high-resolution counter the clock reads time from: the performance
// counter live, a fixed step offline. A plain record of functions so tests
// and the capture tool can supply their own.
struct CounterSource {
    void* self = nullptr;
    int64_t (*counter)(void* self) = nullptr;
    int64_t (*frequency)(void* self) = nullptr;  // counts per second
};

inline int64_t readCounter(const CounterSource& source) {
    return source.counter(source.self);
}

inline int64_t counterFrequency(const CounterSource& source) {
    return source.frequency(source.self);
}
