#pragma once

#include <cstdint>

// The linear congruential generator every random layout of the show is built
// on: state = state * 214013 + 2531011 (mod 2^32), bits 16..30 returned.
struct RandomGenerator {
    uint32_t state = 1;
};

// The show's generator, reseeded by the frame driver and by every scene group.
extern RandomGenerator showGenerator;
// The runtime's own rand(): same formula, its own state from 1, never reseeded.
// Only the first half's towers draw from it.
extern RandomGenerator runtimeGenerator;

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

inline void showSeed(uint32_t seed) {
    showSeed(showGenerator, seed);
}
inline int showRand() {
    return nextRandom(showGenerator);
}
inline double frand() {
    return frand(showGenerator);
}
inline int runtimeRand() {
    return nextRandom(runtimeGenerator);
}
