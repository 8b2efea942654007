/*
 * Turns a counter into accumulated seconds and a per-frame step. readClock adds the seconds since
 * the previous reading to elapsed. measureFrameDelta takes the step from it, reseeds the show
 * generator from demo time, and, while synced, nudges the step toward the music's position.
 */
#include "demo/demo_clock.h"

#include <cmath>

void resetClock(ClockRecord& clock, const CounterSource& source) {
    clock.elapsed = 0.0;
    clock.reference = readCounter(source);
}

double readClock(ClockRecord& clock, const CounterSource& source) {
    const int64_t now = readCounter(source);
    const int64_t frequency = counterFrequency(source);
    // A frequency of zero leaves elapsed unchanged but still moves the reference.
    if (frequency > 0) {
        clock.elapsed +=
            static_cast<double>(now - clock.reference) / static_cast<double>(frequency);
    }
    clock.reference = now;
    return clock.elapsed;
}

double measureFrameDelta(ClockRecord& clock, const CounterSource& source, DemoClock& demo,
                         const MusicSource* music, RandomGenerator& generator) {
    demo.frameDelta = readClock(clock, source) - clock.lastClock;
    clock.lastClock = readClock(clock, source);
    // A negative step is clamped to zero so that demo time never runs backwards.
    if (demo.frameDelta < 0.0) {
        demo.frameDelta = 0.0;
    }
    if (music == nullptr) {
        return demo.frameDelta;
    }

    // Every frame's random sequence starts from a value fixed by the demo time.
    const double seed = std::trunc(demo.demoTime * 1000000.0);
    showSeed(generator, static_cast<uint32_t>(static_cast<int64_t>(seed)));
    for (int i = 0; i < 50; ++i) {
        showRand(generator);
    }

    const uint32_t rate = music->rate(music->self);
    if (rate == 0) {
        return demo.frameDelta;
    }
    demo.musicTime = static_cast<double>(music->position(music->self)) / rate;
    const uint32_t lengthRate = music->rate(music->self);
    const double length =
        lengthRate > 0 ? static_cast<double>(music->length(music->self)) / lengthRate : 0.0;
    // Within the last five seconds of the piece, syncing is switched off.
    if (lengthRate > 0 && demo.musicTime > length - 5.0) {
        demo.syncToMusic = false;
    }
    if (demo.syncToMusic) {
        // Each frame closes a tenth of the gap: music at 10.2 s and demo at 10.0 s adds 0.02 s.
        // After 230 s no correction is applied.
        double correction = (demo.musicTime - demo.demoTime) * 0.10000000149011612;
        if (demo.demoTime > 230.0) {
            correction = 0.0;
        }
        demo.frameDelta += correction;
    }
    return demo.frameDelta;
}
