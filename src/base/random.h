#pragma once

#include <cstdint>

// The linear congruential generator every random layout of the show is built
// on: state = state * 214013 + 2531011 (mod 2^32), bits 16..30 returned. It
// starts from 1, as the C runtime's rand() does. Whoever draws is handed the
// generator to draw from.
struct RandomGenerator {
    uint32_t state = 1;
};

inline int nextRandom(RandomGenerator& g) {
    g.state = g.state * 214013u + 2531011u;
    return static_cast<int>((g.state >> 16) & 0x7fffu);
}

inline void showSeed(RandomGenerator& g, uint32_t seed) {
    g.state = seed;
}
inline int showRand(RandomGenerator& g) {
    return nextRandom(g);
}
// A value in [0, 1].
inline double frand(RandomGenerator& g) {
    return nextRandom(g) / 32767.0;
}
