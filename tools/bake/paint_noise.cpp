/*
 * Supplies integer lattice hashing, smooth value noise built on it, a fractal octave sum, and a
 * small seeded generator for layouts. Each result depends only on its inputs and seed.
 */
#include "paint_noise.h"

#include <cmath>

uint32_t hashCell(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float hashUnit(int x, int y, uint32_t seed) {
    // The top 24 bits times 2^-24 give a value a float holds exactly, always below 1.
    return static_cast<float>(hashCell(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

namespace {

float fade(float t) {
    // 6t^5 - 15t^4 + 10t^3 has zero slope at 0 and 1, so there is no crease at cell borders;
    // fade(0.5) = 0.5.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

int wrapIndex(int i, int period) {
    if (period <= 0) {
        return i;
    }
    // C++ % keeps the sign of i, so -1 with period 4 gives -1 and the correction makes it 3.
    const int m = i % period;
    return m < 0 ? m + period : m;
}

}  // namespace

float valueNoise(float x, float y, uint32_t seed, int period) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = fade(x - fx);
    const float ty = fade(y - fy);
    const int x0 = wrapIndex(ix, period);
    const int x1 = wrapIndex(ix + 1, period);
    const int y0 = wrapIndex(iy, period);
    const int y1 = wrapIndex(iy + 1, period);
    const float a = hashUnit(x0, y0, seed);
    const float b = hashUnit(x1, y0, seed);
    const float c = hashUnit(x0, y1, seed);
    const float d = hashUnit(x1, y1, seed);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fbm(float x, float y, uint32_t seed, int octaves, int period, float gain) {
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        // The seed shifts per octave so octaves don't reuse the same lattice values; dividing by
        // the total weight (1.75 for three octaves at gain 0.5) keeps the result in [0, 1].
        sum += weight * valueNoise(x, y, seed + 7919u * static_cast<uint32_t>(o), period);
        total += weight;
        weight *= gain;
        x *= 2.0f;
        y *= 2.0f;
        period *= 2;
    }
    return sum / total;
}

uint64_t PaintRandom::nextBits() {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float PaintRandom::unit() {
    // The top 24 bits scaled by 2^-24 keep the result strictly below 1.
    return static_cast<float>(nextBits() >> 40) * (1.0f / 16777216.0f);
}
