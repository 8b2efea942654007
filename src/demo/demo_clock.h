#pragma once

#include <cstdint>

#include "base/random.h"
#include "platform/counter.h"

// The music as the clock and the frame step see it: the sound device live,
// decoded samples addressed by time offline. All functions are called on the
// main thread.
struct MusicSource {
    void* self = nullptr;
    uint32_t (*position)(void* self) = nullptr;  // play position in samples
    uint32_t (*rate)(void* self) = nullptr;      // samples per second
    uint32_t (*length)(void* self) = nullptr;    // length in samples
    // Fills 512 magnitudes of what is playing now.
    void (*spectrum)(void* self, float* out512) = nullptr;
    void (*setVolume)(void* self, int volume) = nullptr;  // 0..255
    void (*close)(void* self) = nullptr;
    // Rehearsal: move to a sample, hold or go on. Null where the position
    // follows the demo time by itself.
    void (*seek)(void* self, uint32_t sample) = nullptr;
    void (*pause)(void* self, bool paused) = nullptr;
};

// The counter clock: seconds accumulated since resetClock.
struct ClockRecord {
    int64_t reference = 0;
    double elapsed = 0.0;
    double lastClock = 0.0;
};

// The demo's time: advanced only by the frame step (and the seeks that
// stand in for frames).
struct DemoClock {
    double demoTime = 0.0;
    double frameDelta = 0.0;
    double musicTime = 0.0;
    bool syncToMusic = true;  // false for good once the music is in its last five seconds
};

void resetClock(ClockRecord& clock, const CounterSource& source);
double readClock(ClockRecord& clock, const CounterSource& source);

// The frame's step from the counter (never negative), pulled a tenth of the
// way toward the music position while the clock follows the music. With
// music (non-null), the generator is reseeded from the demo time first. A
// music rate of 0 counts as music not playing: the counter step stands.
double measureFrameDelta(ClockRecord& clock, const CounterSource& source, DemoClock& demo,
                         const MusicSource* music, RandomGenerator& generator);
