#pragma once

#include <cstdint>

// The high-resolution counter.
class Counter {
public:
    virtual ~Counter() = default;
    virtual std::uint64_t now() = 0;
    virtual std::uint64_t frequency() = 0;  // counts per second
};
