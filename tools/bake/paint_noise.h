#pragma once

#include <cstdint>

// Deterministic noise for the painters: the same seed paints the same picture
// on every run. A period > 0 makes the lattice wrap, so a picture whose size
// is a whole number of periods tiles without a seam.

uint32_t hashCell(int x, int y, uint32_t seed);
// A value in [0, 1) for one lattice cell.
float hashUnit(int x, int y, uint32_t seed);

// Smooth value noise in [0, 1] at lattice coordinates (x, y).
float valueNoise(float x, float y, uint32_t seed, int period = 0);

// Fractal sum of value noise: each octave doubles the frequency (and the
// period) and halves the weight. Result in [0, 1], centred near 0.5.
float fbm(float x, float y, uint32_t seed, int octaves, int period = 0, float gain = 0.5f);

// Small generator for layouts (stroke places, sizes): splitmix64.
struct PaintRandom {
    uint64_t state;

    explicit PaintRandom(uint64_t seed) : state(seed) {}
    uint64_t nextBits();
    // Uniform in [0, 1).
    float unit();
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return static_cast<int>(nextBits() % static_cast<uint64_t>(n)); }
};
