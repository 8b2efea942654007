#pragma once

// Small signal-processing pieces the soundtrack is built from. Everything is
// deterministic: noise comes from seeded generators, never from the clock.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

constexpr int musicRate = 44100;
constexpr double twoPi = 2.0 * std::numbers::pi;

// xorshift32 noise in [-1, 1).
struct Noise {
    uint32_t state = 0x9e3779b9u;
};

inline void seedNoise(Noise& noise, uint32_t seed) {
    noise.state = seed * 2654435761u + 0x6d2b79f5u;
    if (noise.state == 0) {
        noise.state = 1;
    }
}

inline float nextNoise(Noise& noise) {
    uint32_t x = noise.state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    noise.state = x;
    return static_cast<float>(static_cast<int32_t>(x)) * (1.0f / 2147483648.0f);
}

// Mixes several numbers into one seed, so each note gets its own noise.
inline uint32_t hashSeed(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x85ebca6bu ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return h;
}

inline double midiFrequency(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Band-limited step correction (polyBLEP) for a phase in [0, 1) advancing by dt.
inline float polyBlep(double t, double dt) {
    if (t < dt) {
        const double x = t / dt;
        return static_cast<float>(x + x - x * x - 1.0);
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return static_cast<float>(x * x + x + x + 1.0);
    }
    return 0.0f;
}

// A sawtooth in [-1, 1] without the aliasing of a naive ramp.
struct SawOscillator {
    double phase = 0.0;
};

inline float nextSaw(SawOscillator& osc, double increment) {
    const float value = static_cast<float>(2.0 * osc.phase - 1.0) - polyBlep(osc.phase, increment);
    osc.phase += increment;
    if (osc.phase >= 1.0) {
        osc.phase -= 1.0;
    }
    return value;
}

// A square (pulse width 1/2) from two band-limited edges.
inline float nextSquare(SawOscillator& osc, double increment) {
    float value = osc.phase < 0.5 ? 1.0f : -1.0f;
    value += polyBlep(osc.phase, increment);
    double shifted = osc.phase + 0.5;
    if (shifted >= 1.0) {
        shifted -= 1.0;
    }
    value -= polyBlep(shifted, increment);
    osc.phase += increment;
    if (osc.phase >= 1.0) {
        osc.phase -= 1.0;
    }
    return value;
}

// A sine partial by complex rotation: exact frequency without a sin() per sample.
struct Rotator {
    double re = 1.0;
    double im = 0.0;
    double cosStep = 1.0;
    double sinStep = 0.0;
};

inline void startRotator(Rotator& r, double frequency, double phase) {
    r.re = std::cos(twoPi * phase);
    r.im = std::sin(twoPi * phase);
    r.cosStep = std::cos(twoPi * frequency / musicRate);
    r.sinStep = std::sin(twoPi * frequency / musicRate);
}

inline float nextRotator(Rotator& r) {
    const double re = r.re * r.cosStep - r.im * r.sinStep;
    r.im = r.re * r.sinStep + r.im * r.cosStep;
    r.re = re;
    return static_cast<float>(r.im);
}

// A slowly varying value (envelopes, sweeps) computed once every 16 frames
// and interpolated in between.
struct ControlLine {
    float value = 0.0f;
    float step = 0.0f;
};

// `frame` counts from the note's start; target(frame) is the exact value.
template <typename Target>
inline float followControl(ControlLine& line, int64_t frame, Target target) {
    if ((frame & 15) == 0) {
        line.step = (static_cast<float>(target(frame + 16)) - line.value) * (1.0f / 16.0f);
    }
    line.value += line.step;
    return line.value;
}

// Zero-delay-feedback state-variable filter: low, band and high pass at once.
struct StateVariableFilter {
    float ic1 = 0.0f;
    float ic2 = 0.0f;
    float a1 = 1.0f;
    float a2 = 0.0f;
    float a3 = 0.0f;
    float k = 1.4f;
};

struct FilterOutputs {
    float low;
    float band;
    float high;
};

inline void tuneFilter(StateVariableFilter& f, double cutoff, double resonance) {
    const double limited = std::fmin(std::fmax(cutoff, 10.0), musicRate * 0.45);
    const double g = std::tan(std::numbers::pi * limited / musicRate);
    f.k = static_cast<float>(1.0 / resonance);
    f.a1 = static_cast<float>(1.0 / (1.0 + g * (g + f.k)));
    f.a2 = static_cast<float>(g) * f.a1;
    f.a3 = static_cast<float>(g) * f.a2;
}

inline FilterOutputs runFilter(StateVariableFilter& f, float in) {
    const float v3 = in - f.ic2;
    const float v1 = f.a1 * f.ic1 + f.a2 * v3;
    const float v2 = f.ic2 + f.a2 * f.ic1 + f.a3 * v3;
    f.ic1 = 2.0f * v1 - f.ic1;
    f.ic2 = 2.0f * v2 - f.ic2;
    return {v2, v1, in - f.k * v1 - v2};
}

// One-pole smoother / low pass.
struct OnePole {
    float state = 0.0f;
    float coefficient = 0.0f;  // 0 = frozen, 1 = no smoothing
};

inline void tuneOnePole(OnePole& p, double cutoff) {
    p.coefficient = static_cast<float>(1.0 - std::exp(-twoPi * cutoff / musicRate));
}

inline float runOnePole(OnePole& p, float in) {
    p.state += p.coefficient * (in - p.state);
    return p.state;
}

// Attack / decay / sustain / release level at `t` seconds after the note
// started, for a note held `held` seconds. Attack is linear, the rest
// exponential with the given time constants.
inline float envelope(double t, double held, double attack, double decay, double sustain,
                      double release) {
    auto atTime = [&](double x) {
        if (x < 0.0) {
            return 0.0;
        }
        if (x < attack) {
            return x / attack;
        }
        return sustain + (1.0 - sustain) * std::exp(-(x - attack) / decay);
    };
    if (t < held) {
        return static_cast<float>(atTime(t));
    }
    return static_cast<float>(atTime(held) * std::exp(-(t - held) / release));
}

// A circular delay line with a fixed capacity.
struct DelayLine {
    std::vector<float> buffer;
    size_t position = 0;
};

inline void openDelay(DelayLine& line, size_t capacity) {
    line.buffer.assign(capacity, 0.0f);
    line.position = 0;
}

// Value written `delay` samples ago (1 <= delay <= capacity).
inline float readDelay(const DelayLine& line, size_t delay) {
    size_t index = line.position + line.buffer.size() - delay;
    if (index >= line.buffer.size()) {
        index -= line.buffer.size();
    }
    return line.buffer[index];
}

inline void writeDelay(DelayLine& line, float value) {
    line.buffer[line.position] = value;
    if (++line.position == line.buffer.size()) {
        line.position = 0;
    }
}

// A stereo hall: eight damped combs and four all-passes per side.
struct Reverb {
    DelayLine combs[2][8];
    float combFilter[2][8] = {};
    DelayLine allPasses[2][4];
    float feedback = 0.84f;
    float damping = 0.3f;
};

void openReverb(Reverb& reverb, float size, float damping);
// Adds the reverb of the stereo send to out (both arrays `frames` long).
void runReverb(Reverb& reverb, const float* sendLeft, const float* sendRight, float* outLeft,
               float* outRight, size_t frames, float wet);
