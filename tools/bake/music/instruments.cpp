/*
 * Synthesizes single notes into stereo float buffers at 44.1 kHz, one instrument per renderer.
 * renderNote computes a note's frame span from its start, its length for held instruments and the
 * instrument's tail. It skips notes that miss the window [first, first+count), builds a NoteWriter
 * with the pan gains and dispatches on the instrument. Each renderer starts synthesis at the
 * note's own first frame, and frames before the window are computed and then dropped by
 * NoteWriter. A note therefore sounds the same however the track is cut into windows. Noise is
 * seeded from the note's start frame, pitch and instrument, so rendering is repeatable, and output
 * is added into the buffers.
 */
#include "music/instruments.h"

#include <algorithm>
#include <cmath>

#include "music/dsp.h"

namespace {

// Writes one sample of a note at frame n if the track holds that frame.
struct NoteWriter {
    // Absolute frame number that left[0] and right[0] hold; count is the length of both arrays.
    int64_t first;
    int64_t count;
    float* left;
    float* right;
    float leftGain;
    float rightGain;
    double total;  // seconds from the note's start to the end of its sound

    // n is an absolute frame; frames outside the window are dropped, and values are added so notes
    // mix.
    void put(int64_t n, float value) const {
        const int64_t i = n - first;
        if (i >= 0 && i < count) {
            left[i] += value * leftGain;
            right[i] += value * rightGain;
        }
    }
    // Skips leftGain and rightGain, so a caller that wants the pan must apply it itself, as
    // renderPad does.
    void putStereo(int64_t n, float l, float r) const {
        const int64_t i = n - first;
        if (i >= 0 && i < count) {
            left[i] += l;
            right[i] += r;
        }
    }
};

// Balance: the centre keeps both sides at full level, so the mono sum of a
// centred sound is the sound itself.
NoteWriter writerFor(const NoteEvent& note, int64_t first, int64_t count, float* left,
                     float* right) {
    // Balance gains: pan 0 gives 1 and 1; pan 0.5 gives left 0.5 and right min(1, 1.5) = 1; pan -1
    // gives left 1 and right 0.
    const float pan = std::clamp(note.pan, -1.0f, 1.0f);
    // Measured over the note's whole span rather than the window, so tail fades end at the sound's
    // real end even when the window cuts the note.
    const double total =
        (noteEndFrame(note) - noteFirstFrame(note)) / static_cast<double>(musicRate);
    return {.first = first,
            .count = count,
            .left = left,
            .right = right,
            .leftGain = std::min(1.0f, 1.0f - pan),
            .rightGain = std::min(1.0f, 1.0f + pan),
            .total = total};
}

// Pitch counts in 1/16-semitone steps, e.g. pitch 60 gives 960·31 plus the instrument value, mixed
// with the start frame.
uint32_t noteSeed(const NoteEvent& note) {
    return hashSeed(
        static_cast<uint32_t>(noteFirstFrame(note)),
        static_cast<uint32_t>(note.pitch * 16.0f) * 31u + static_cast<uint32_t>(note.instrument));
}

// A gentle fade over the last `fade` seconds of a sound of `total` seconds, so
// nothing is ever cut off with a click.
float tailFade(double t, double total, double fade) {
    // Seconds still to sound; the raised cosine gives 0.5 when half the fade remains and reaches 0
    // at the end.
    const double left = total - t;
    if (left >= fade) {
        return 1.0f;
    }
    if (left <= 0.0) {
        return 0.0f;
    }
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * left / fade));
}

// Converts frames to seconds at musicRate, e.g. 22050 frames is 0.5 s.
double seconds(int64_t frames) {
    return frames / static_cast<double>(musicRate);
}

// A sine body swept from 158 Hz (78 + 80) down to 78 Hz with a 12 ms time constant, plus a noise
// click low-passed at 2.5 kHz that decays in 4 ms. The mix is tanh-saturated, and driveNorm keeps
// a full-scale input at ±1: tanh(2.2)·(1/tanh(2.2)) = 1.
void renderKick(const NoteEvent& note, const NoteWriter& out, int64_t from, int64_t to) {
    Noise noise;
    seedNoise(noise, noteSeed(note));
    OnePole clickFilter;
    tuneOnePole(clickFilter, 2500.0);
    ControlLine pitch;
    ControlLine level;
    double phase = 0.0;
    const float drive = 2.2f;
    const float driveNorm = 1.0f / std::tanh(drive);
    // i counts frames from the note's start and drives every envelope; n is the absolute frame
    // that put needs.
    for (int64_t n = from; n < to; ++n) {
        const int64_t i = n - from;
        const double t = seconds(i);
        // The body sweeps down through the low bins in the first few
        // hundredths of a second; most of its energy is spent by then, so the
        // spectrum's low bins jump on the hit and fall back before the next.
        const float frequency = followControl(pitch, i, [](int64_t f) {
            const double x = seconds(f);
            return 78.0 + 80.0 * std::exp(-x / 0.012);
        });
        const float amplitude = followControl(level, i, [&](int64_t f) {
            const double x = seconds(f);
            // 1.5 ms linear attack into two decays weighted 0.85 and 0.15, with 40 ms and 180 ms
            // time constants.
            return std::min(1.0, x / 0.0015) *
                   (0.85 * std::exp(-x / 0.04) + 0.15 * std::exp(-x / 0.18)) *
                   tailFade(x, out.total, 0.15);
        });
        // The phase accumulates across frames, so the pitch sweep never jumps the waveform.
        phase += frequency / static_cast<double>(musicRate);
        const double body = std::sin(twoPi * phase) * amplitude;
        const float click = runOnePole(clickFilter, nextNoise(noise)) *
                            static_cast<float>(std::exp(-t / 0.004) * 0.3);
        const float shaped = std::tanh(drive * (static_cast<float>(body) + click)) * driveNorm;
        out.put(n, shaped * note.velocity);
    }
}

// Two sine tones at 185 and 330 Hz plus noise, shaped as the band and high outputs of a 1.9 kHz
// filter and then two 6 kHz low passes in series.
void renderSnare(const NoteEvent& note, const NoteWriter& out, int64_t from, int64_t to) {
    Noise noise;
    seedNoise(noise, noteSeed(note));
    StateVariableFilter body;
    tuneFilter(body, 1900.0, 0.7);
    StateVariableFilter top1;
    StateVariableFilter top2;
    tuneFilter(top1, 6000.0, 0.6);
    tuneFilter(top2, 6000.0, 0.6);
    Rotator low;
    Rotator high;
    startRotator(low, 185.0, 0.0);
    startRotator(high, 330.0, 0.0);
    ControlLine lowLevel;
    ControlLine highLevel;
    ControlLine noiseLevel;
    // A few quick bursts before the main decay give the hand-clap edge.
    const double bursts[3] = {0.0, 0.009, 0.019};
    // The noise tail's time constant runs from 0.09 s at brightness 0 to 0.19 s at brightness 1.
    const double tail = 0.09 + 0.1 * note.brightness;
    for (int64_t n = from; n < to; ++n) {
        const int64_t i = n - from;
        // A 1 ms linear attack times the end fade, shared by all three levels.
        const auto attack = [&](double x) {
            return std::min(1.0, x / 0.001) * tailFade(x, out.total, 0.05);
        };
        const float a = followControl(lowLevel, i, [&](int64_t f) {
            return attack(seconds(f)) * 0.55 * std::exp(-seconds(f) / 0.06);
        });
        const float b = followControl(highLevel, i, [&](int64_t f) {
            return attack(seconds(f)) * 0.25 * std::exp(-seconds(f) / 0.04);
        });
        // Three 6 ms bursts of 0.5 at 0, 9 and 19 ms, plus a long tail from the third burst. At 19
        // ms this gives about 0.021 + 0.094 + 0.5 + 1 ≈ 1.6.
        const float c = followControl(noiseLevel, i, [&](int64_t f) {
            const double x = seconds(f);
            double level = 0.0;
            for (double burst : bursts) {
                if (x >= burst) {
                    level += std::exp(-(x - burst) / 0.006) * 0.5;
                }
            }
            if (x >= bursts[2]) {
                level += std::exp(-(x - bursts[2]) / tail);
            }
            return level * attack(x);
        });
        const FilterOutputs shaped = runFilter(body, nextNoise(noise));
        // top1 and top2 share one tuning; cascading them gives a steeper cut above 6 kHz than
        // either alone.
        const float softened =
            runFilter(top2, runFilter(top1, shaped.band * 1.6f + shaped.high * 0.3f).low).low;
        const float value = nextRotator(low) * a + nextRotator(high) * b + softened * c;
        out.put(n, value * note.velocity * 0.8f);
    }
}

// Hats, ride and crash: a cluster of high partials (one of them at the
// treble bin the pictures read, about 9.9 kHz) over high-passed noise.
struct MetalVoice {
    // Frequencies in Hz; a 0 Hz entry pairs with level 0 and is skipped.
    double partials[6];
    float partialLevels[6];
    float partialGain;
    float noiseLevel;
    double decay;      // seconds, of the noise and the high partials
    double ringDecay;  // seconds, of the partials under 7 kHz
    double highPass;   // Hz
};

// Any instrument other than the first three falls to the crash settings; renderNote only sends the
// four metal instruments here.
MetalVoice metalVoice(Instrument instrument) {
    switch (instrument) {
        case Instrument::closedHat:
            return {.partials = {7217.0, 8630.0, 9905.3, 11460.0, 12850.0, 0.0},
                    .partialLevels = {0.25f, 0.35f, 1.0f, 0.4f, 0.25f, 0.0f},
                    .partialGain = 0.55f,
                    .noiseLevel = 0.6f,
                    .decay = 0.035,
                    .ringDecay = 0.032,
                    .highPass = 7000.0};
        case Instrument::openHat:
            return {.partials = {7217.0, 8630.0, 9905.3, 11460.0, 12850.0, 0.0},
                    .partialLevels = {0.25f, 0.35f, 1.0f, 0.4f, 0.25f, 0.0f},
                    .partialGain = 0.5f,
                    .noiseLevel = 0.55f,
                    .decay = 0.2,
                    .ringDecay = 0.2,
                    .highPass = 6500.0};
        case Instrument::ride:
            return {.partials = {2943.0, 4127.0, 5351.0, 9905.3, 11020.0, 6611.0},
                    .partialLevels = {0.45f, 0.3f, 0.2f, 1.0f, 0.3f, 0.15f},
                    .partialGain = 0.3f,
                    .noiseLevel = 0.2f,
                    .decay = 0.5,
                    .ringDecay = 0.9,
                    .highPass = 5000.0};
        default:  // crash
            return {.partials = {4410.0, 6870.0, 8130.0, 9905.3, 11240.0, 13570.0},
                    .partialLevels = {0.3f, 0.3f, 0.3f, 1.0f, 0.4f, 0.3f},
                    .partialGain = 0.45f,
                    .noiseLevel = 0.8f,
                    .decay = 1.1,
                    .ringDecay = 1.6,
                    .highPass = 3500.0};
    }
}

// Six sine partials and high-passed noise, each on its own exponential decay, under a 0.8 ms
// attack and a 40 ms end fade.
void renderMetal(const NoteEvent& note, const NoteWriter& out, int64_t from, int64_t to) {
    const MetalVoice voice = metalVoice(note.instrument);
    Noise noise;
    seedNoise(noise, noteSeed(note));
    StateVariableFilter high;
    tuneFilter(high, voice.highPass, 0.7);
    StateVariableFilter soften;
    tuneFilter(soften, 13000.0, 0.7);
    Rotator partials[6];
    bool ringing[6];
    for (int i = 0; i < 6; ++i) {
        // The start phases draw the first six values from the same generator, so the hiss uses the
        // values after those.
        startRotator(partials[i], voice.partials[i], 0.5 + 0.5 * nextNoise(noise));
        // Partials below 7 kHz follow ringDecay and the rest follow decay, e.g. the ride's 2943 Hz
        // rings for 0.9 s while its 9905.3 Hz follows 0.5 s.
        ringing[i] = voice.partials[i] < 7000.0;
    }
    // Per-sample multipliers that reach 1/e after decay or ringDecay seconds, e.g. 0.035 s is
    // about 1543 samples for the closed hat.
    const double decayStep = std::exp(-1.0 / (voice.decay * musicRate));
    const double ringStep = std::exp(-1.0 / (voice.ringDecay * musicRate));
    double decay = 1.0;
    double ring = 1.0;
    ControlLine shape;
    // Brightness scales the partials from 0.5× at 0 to 1.5× at 1.
    const float partialGain = voice.partialGain * (0.5f + note.brightness);
    for (int64_t n = from; n < to; ++n) {
        const int64_t i = n - from;
        const float envelope = followControl(shape, i, [&](int64_t f) {
            const double x = seconds(f);
            return std::min(1.0, x / 0.0008) * tailFade(x, out.total, 0.04);
        });
        float bright = 0.0f;
        float low = 0.0f;
        for (int p = 0; p < 6; ++p) {
            // A zero-level partial is skipped, and its rotator is not advanced.
            if (voice.partialLevels[p] > 0.0f) {
                (ringing[p] ? low : bright) += voice.partialLevels[p] * nextRotator(partials[p]);
            }
        }
        // Noise high-passed at voice.highPass, then low-passed at 13 kHz.
        const float hiss = runFilter(soften, runFilter(high, nextNoise(noise)).high).low;
        const float value = static_cast<float>((bright * decay + low * ring) * partialGain +
                                               hiss * voice.noiseLevel * 0.3 * decay);
        decay *= decayStep;
        ring *= ringStep;
        out.put(n, value * envelope * note.velocity);
    }
}

// A saw through a resonant low pass, mixed with a sine at the same pitch and tanh-saturated. The
// cutoff starts at f·(2.5 + 6·brightness) + 120 and falls toward f·2.5 + 120 with a 0.12 s time
// constant. For example, 55 Hz at brightness 1 starts at 587.5 Hz and settles near 257.5 Hz.
void renderBass(const NoteEvent& note, const NoteWriter& out, int64_t from, int64_t to) {
    const double frequency = midiFrequency(note.pitch);
    const double increment = frequency / musicRate;
    SawOscillator saw;
    Rotator sine;
    startRotator(sine, frequency, 0.0);
    StateVariableFilter filter;
    ControlLine level;
    for (int64_t n = from; n < to; ++n) {
        const int64_t i = n - from;
        // The filter is retuned on the same 16-frame grid that followControl uses.
        if ((i & 15) == 0) {
            const double sweep = std::exp(-seconds(i) / 0.12);
            tuneFilter(filter, frequency * (2.5 + 6.0 * note.brightness * sweep) + 120.0, 1.1);
        }
        const float amplitude = followControl(level, i, [&](int64_t f) {
            const double x = seconds(f);
            // 6 ms attack, 0.35 s decay to a 0.75 sustain, and 0.05 s release after note.length
            // seconds.
            return envelope(x, note.length, 0.006, 0.35, 0.75, 0.05) * tailFade(x, out.total, 0.02);
        });
        const float edge = runFilter(filter, nextSaw(saw, increment)).low;
        const float value = std::tanh(1.5f * (0.55f * nextRotator(sine) + 0.5f * edge)) * 0.75f;
        out.put(n, value * amplitude * note.velocity);
    }
}

// Three detuned saws spread across the two channels, each channel through its own low pass. The
// cutoff is 400·2^(3.5·brightness), e.g. about 4525 Hz at brightness 1, and the right filter sits
// 5% higher.
void renderPad(const NoteEvent& note, const NoteWriter& out, int64_t from, int64_t to) {
    Noise noise;
    seedNoise(noise, noteSeed(note));
    const double frequency = midiFrequency(note.pitch);
    constexpr int voices = 3;
    // Relative detune: the outer voices sit 0.55% flat and 0.62% sharp.
    const double detune[voices] = {-0.0055, 0.0, 0.0062};
    const float spread[voices][2] = {{1.0f, 0.25f}, {0.7f, 0.7f}, {0.25f, 1.0f}};
    SawOscillator saws[voices];
    double increments[voices];
    for (int v = 0; v < voices; ++v) {
        // Random start phases in [0, 1) keep the three saws from starting in step.
        saws[v].phase = 0.5 + 0.5 * nextNoise(noise);
        increments[v] = frequency * (1.0 + detune[v]) / musicRate;
    }
    StateVariableFilter filters[2];
    ControlLine level;
    const double cutoff = 400.0 * std::pow(2.0, note.brightness * 3.5);
    for (int64_t n = from; n < to; ++n) {
        const int64_t i = n - from;
        if ((i & 31) == 0) {
            // A slow swell of the filter keeps a held chord breathing.
            const double swell = 1.0 + 0.25 * std::sin(twoPi * 0.23 * seconds(i) + note.pitch);
            tuneFilter(filters[0], cutoff * swell, 0.75);
            tuneFilter(filters[1], cutoff * swell * 1.05, 0.75);
        }
        const float amplitude = followControl(level, i, [&](int64_t f) {
            const double x = seconds(f);
            // With sustain 1 the decay stage holds the level flat, so only the 0.7 s attack and
            // the 1.1 s release shape the note.
            return envelope(x, note.length, 0.7, 1.0, 1.0, 1.1) * tailFade(x, out.total, 0.1);
        });
        float l = 0.0f;
        float r = 0.0f;
        for (int v = 0; v < voices; ++v) {
            const float s = nextSaw(saws[v], increments[v]);
            l += s * spread[v][0];
            r += s * spread[v][1];
        }
        const float gain = amplitude * note.velocity * 0.22f;
        // putStereo skips the writer's pan, so the pan gains are applied here.
        out.putStereo(n, runFilter(filters[0], l).low * gain * out.leftGain,
                      runFilter(filters[1], r).low * gain * out.rightGain);
    }
}

// A plucked string: a noise burst circulating in a damped delay loop.
void renderPluck(const NoteEvent& note, const NoteWriter& out, int64_t from, int64_t to) {
    Noise noise;
    seedNoise(noise, noteSeed(note));
    // Loop period in samples, e.g. 440 Hz gives about 100.2.
    const double period = musicRate / midiFrequency(note.pitch);
    DelayLine loop;
    // The extra 4 samples keep whole + 1, the longest read, within the buffer's capacity.
    openDelay(loop, static_cast<size_t>(period) + 4);
    OnePole exciteFilter;
    tuneOnePole(exciteFilter, 1200.0 + 6000.0 * note.brightness);
    const double ringSeconds = 0.6 + 1.4 * note.brightness;
    // Gain per trip round the loop so the string falls 60 dB (10^-3) in ringSeconds. For example,
    // 440 Hz at brightness 0.35 gives ringSeconds 1.3 and a gain of about 0.988.
    const float loopGain =
        static_cast<float>(std::pow(10.0, -3.0 * period / (musicRate * ringSeconds)));
    // The two-point average adds half a sample of delay, so the read sits half a sample short of
    // the period.
    const double delay = period - 0.5;
    const size_t whole = static_cast<size_t>(delay);
    const float fraction = static_cast<float>(delay - whole);
    // Filtered noise excites the loop for one period and then stops.
    const int64_t exciteFrames = static_cast<int64_t>(period);
    float previous = 0.0f;
    ControlLine level;
    for (int64_t n = from; n < to; ++n) {
        const int64_t i = n - from;
        const float a = readDelay(loop, whole);
        const float b = readDelay(loop, whole + 1);
        const float delayed = a + (b - a) * fraction;
        const float averaged = 0.5f * (delayed + previous);
        previous = delayed;
        float excite = 0.0f;
        if (i < exciteFrames) {
            excite = runOnePole(exciteFilter, nextNoise(noise));
        }
        writeDelay(loop, excite + averaged * loopGain);
        const float amplitude = followControl(level, i, [&](int64_t f) {
            const double x = seconds(f);
            // After note.length the string is muted with a 70 ms time constant.
            const double muted = x < note.length ? 1.0 : std::exp(-(x - note.length) / 0.07);
            return muted * tailFade(x, out.total, 0.02);
        });
        out.put(n, averaged * amplitude * note.velocity * 3.0f);
    }
}

// A glassy FM bell.
void renderBell(const NoteEvent& note, const NoteWriter& out, int64_t from, int64_t to) {
    // Two-operator FM with the modulator at 3.5× the carrier. The index decays with a 0.35 s time
    // constant, and a sine an octave up fades faster (0.45 s) than the body (1.4 s).
    const double frequency = midiFrequency(note.pitch);
    double carrier = 0.0;
    double modulator = 0.0;
    Rotator octave;
    startRotator(octave, 2.0 * frequency, 0.0);
    ControlLine index;
    ControlLine level;
    ControlLine octaveLevel;
    for (int64_t n = from; n < to; ++n) {
        const int64_t i = n - from;
        const float depth = followControl(index, i, [&](int64_t f) {
            return (0.35 + 0.6 * note.brightness) * std::exp(-seconds(f) / 0.35);
        });
        const float amplitude = followControl(level, i, [&](int64_t f) {
            const double x = seconds(f);
            const double muted = x < note.length ? 1.0 : std::exp(-(x - note.length) / 0.4);
            return std::min(1.0, x / 0.002) * std::exp(-x / 1.4) * muted *
                   tailFade(x, out.total, 0.05);
        });
        const float upper = followControl(octaveLevel, i, [&](int64_t f) {
            const double x = seconds(f);
            return std::min(1.0, x / 0.002) * 0.18 * std::exp(-x / 0.45);
        });
        const double value = std::sin(twoPi * carrier + depth * std::sin(twoPi * modulator));
        carrier += frequency / musicRate;
        modulator += 3.5 * frequency / musicRate;
        // Wrapping both phases to [0, 1) keeps double precision over long notes.
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
        out.put(n, (static_cast<float>(value) * amplitude + nextRotator(octave) * upper) *
                       note.velocity * 0.5f);
    }
}

// Two saws detuned ±0.35% plus a square an octave below, through a low pass. The pitch, vibrato
// and cutoff are updated every 16 frames.
void renderLead(const NoteEvent& note, const NoteWriter& out, int64_t from, int64_t to) {
    Noise noise;
    seedNoise(noise, noteSeed(note));
    SawOscillator saws[2];
    SawOscillator sub;
    saws[0].phase = 0.5 + 0.5 * nextNoise(noise);
    saws[1].phase = 0.5 + 0.5 * nextNoise(noise);
    StateVariableFilter filter;
    ControlLine level;
    double frequency = midiFrequency(note.pitch);
    for (int64_t n = from; n < to; ++n) {
        const int64_t i = n - from;
        const double t = seconds(i);
        if ((i & 15) == 0) {
            double pitch = note.pitch;
            // A glideFrom of 0 or less means no glide; otherwise the pitch slides from glideFrom
            // with a 45 ms time constant.
            if (note.glideFrom > 0.0f) {
                pitch += (note.glideFrom - note.pitch) * std::exp(-t / 0.045);
            }
            // Vibrato depth is zero until 0.22 s, then grows to 0.14 semitone over 0.4 s, at 5.1
            // Hz.
            const double depth = 0.14 * std::clamp((t - 0.22) / 0.4, 0.0, 1.0);
            pitch += depth * std::sin(twoPi * 5.1 * t);
            frequency = midiFrequency(pitch);
            const double bloom = 1.0 - 0.45 * std::exp(-t / 0.08);
            // The cutoff opens from 55% to full over about 80 ms and is capped at 6 kHz, e.g. 440
            // Hz at brightness 1 settles near min(6000, 660 + 3200).
            tuneFilter(filter, std::min(6000.0, frequency * 1.5 + 3200.0 * note.brightness * bloom),
                       0.9);
        }
        const float amplitude = followControl(level, i, [&](int64_t f) {
            const double x = seconds(f);
            return envelope(x, note.length, 0.012, 0.5, 0.78, 0.16) * tailFade(x, out.total, 0.03);
        });
        const double increment = frequency / musicRate;
        const float tone = 0.5f * nextSaw(saws[0], increment * 0.9965) +
                           0.5f * nextSaw(saws[1], increment * 1.0035) +
                           0.35f * nextSquare(sub, increment * 0.5);
        out.put(n, runFilter(filter, tone).low * amplitude * note.velocity * 0.45f);
    }
}

// Rising filtered noise for the builds; brightness sets how high it climbs.
void renderRiser(const NoteEvent& note, const NoteWriter& out, int64_t from, int64_t to) {
    Noise noise;
    seedNoise(noise, noteSeed(note));
    StateVariableFilter filter;
    double phase = 0.0;
    // The filter top runs from 2 kHz at brightness 0 to 7 kHz at brightness 1.
    const double top = 2000.0 + 5000.0 * note.brightness;
    ControlLine level;
    ControlLine sweep;
    for (int64_t n = from; n < to; ++n) {
        const int64_t i = n - from;
        if ((i & 15) == 0) {
            const double x = std::clamp(seconds(i) / note.length, 0.0, 1.0);
            // An exponential sweep from 250 Hz to top over note.length, e.g. halfway with top 7000
            // gives 250·√28 ≈ 1323 Hz.
            tuneFilter(filter, 250.0 * std::pow(top / 250.0, x), 2.5);
        }
        const float frequency = followControl(sweep, i, [&](int64_t f) {
            // The added tone climbs two octaves (24 semitones) over the note's length and then
            // stays there.
            return midiFrequency(note.pitch +
                                 24.0 * std::clamp(seconds(f) / note.length, 0.0, 1.0));
        });
        const float amplitude = followControl(level, i, [&](int64_t f) {
            const double t = seconds(f);
            const double x = std::clamp(t / note.length, 0.0, 1.0);
            // A quadratic swell up to note.length, then a 50 ms release.
            return x * x * (t < note.length ? 1.0 : std::exp(-(t - note.length) / 0.05)) *
                   tailFade(t, out.total, 0.02);
        });
        phase += frequency / static_cast<double>(musicRate);
        phase -= std::floor(phase);
        const float value = runFilter(filter, nextNoise(noise)).band * 0.9f +
                            static_cast<float>(0.12 * std::sin(twoPi * phase));
        out.put(n, value * amplitude * note.velocity);
    }
}

// The low boom under the big hit.
void renderBoom(const NoteEvent& note, const NoteWriter& out, int64_t from, int64_t to) {
    // A sine falling from 76 Hz to 36 Hz with a 0.25 s time constant, plus noise low-passed at 180
    // Hz, both with a 4 ms attack.
    Noise noise;
    seedNoise(noise, noteSeed(note));
    OnePole rumble;
    tuneOnePole(rumble, 180.0);
    double phase = 0.0;
    ControlLine pitch;
    ControlLine level;
    ControlLine rumbleLevel;
    for (int64_t n = from; n < to; ++n) {
        const int64_t i = n - from;
        const float frequency = followControl(
            pitch, i, [](int64_t f) { return 36.0 + 40.0 * std::exp(-seconds(f) / 0.25); });
        const float amplitude = followControl(level, i, [&](int64_t f) {
            const double x = seconds(f);
            return std::min(1.0, x / 0.004) * std::exp(-x / 0.9) * tailFade(x, out.total, 0.3);
        });
        const float noiseAmplitude = followControl(rumbleLevel, i, [&](int64_t f) {
            const double x = seconds(f);
            return std::min(1.0, x / 0.004) * 2.0 * std::exp(-x / 0.6) *
                   tailFade(x, out.total, 0.3);
        });
        phase += frequency / static_cast<double>(musicRate);
        phase -= std::floor(phase);
        const float value = static_cast<float>(std::sin(twoPi * phase)) * amplitude +
                            runOnePole(rumble, nextNoise(noise)) * noiseAmplitude;
        out.put(n, value * note.velocity);
    }
}

}  // namespace

// Seconds of sound after the held part, or after the start for instruments whose length is
// ignored; a value outside the enum gives 0.
double noteTail(Instrument instrument) {
    switch (instrument) {
        case Instrument::kick:
            return 0.8;
        case Instrument::snare:
            return 0.45;
        case Instrument::closedHat:
            return 0.2;
        case Instrument::openHat:
            return 1.0;
        case Instrument::ride:
            return 3.0;
        case Instrument::crash:
            return 6.0;
        case Instrument::bass:
            return 0.2;
        case Instrument::pad:
            return 4.5;
        case Instrument::pluck:
            return 0.5;
        case Instrument::bell:
            return 2.0;
        case Instrument::lead:
            return 0.9;
        case Instrument::riser:
            return 0.3;
        case Instrument::boom:
            return 4.0;
    }
    return 0.0;
}

int64_t noteFirstFrame(const NoteEvent& note) {
    // Rounds to the nearest frame, e.g. a start of 1.5 s gives frame 66150.
    return std::llround(note.start * musicRate);
}

int64_t noteEndFrame(const NoteEvent& note) {
    // Drums ring for their own length whatever the note says.
    const bool held = note.instrument == Instrument::bass || note.instrument == Instrument::pad ||
                      note.instrument == Instrument::lead || note.instrument == Instrument::pluck ||
                      note.instrument == Instrument::bell || note.instrument == Instrument::riser;
    // For example, a bass held 0.5 s sounds for 0.7 s, while a kick lasts 0.8 s whatever its
    // length.
    const double seconds = (held ? note.length : 0.0) + noteTail(note.instrument);
    return noteFirstFrame(note) + std::llround(seconds * musicRate);
}

void renderNote(const NoteEvent& note, int64_t first, int64_t count, float* left, float* right) {
    const int64_t from = noteFirstFrame(note);
    // Only the end is clipped to the window; from stays at the note's start so synthesis state is
    // built from the first frame.
    const int64_t to = std::min(noteEndFrame(note), first + count);
    // Skips notes that end before the window starts or start after it ends.
    if (to <= first || from >= first + count) {
        return;
    }
    const NoteWriter out = writerFor(note, first, count, left, right);
    switch (note.instrument) {
        case Instrument::kick:
            renderKick(note, out, from, to);
            break;
        case Instrument::snare:
            renderSnare(note, out, from, to);
            break;
        case Instrument::closedHat:
        case Instrument::openHat:
        case Instrument::ride:
        case Instrument::crash:
            renderMetal(note, out, from, to);
            break;
        case Instrument::bass:
            renderBass(note, out, from, to);
            break;
        case Instrument::pad:
            renderPad(note, out, from, to);
            break;
        case Instrument::pluck:
            renderPluck(note, out, from, to);
            break;
        case Instrument::bell:
            renderBell(note, out, from, to);
            break;
        case Instrument::lead:
            renderLead(note, out, from, to);
            break;
        case Instrument::riser:
            renderRiser(note, out, from, to);
            break;
        case Instrument::boom:
            renderBoom(note, out, from, to);
            break;
    }
}
