#pragma once

#include <cstdint>
#include <vector>

// The instruments of the soundtrack. Each belongs to one mixer track.
enum class Instrument : uint8_t {
    kick,
    snare,
    closedHat,
    openHat,
    ride,
    crash,
    bass,
    pad,
    pluck,
    bell,
    lead,
    riser,
    boom,
};

enum class Track : uint8_t { kick, snare, metal, bass, pad, pluck, bell, lead, effects, count };

Track trackOf(Instrument instrument);

// One note of the score, in music seconds.
struct NoteEvent {
    double start = 0.0;
    double length = 0.0;  // how long it is held; the sound may ring on
    float pitch = 60.0f;  // MIDI note number
    float velocity = 1.0f;
    float brightness = 0.5f;  // 0..1, what "bright" means is the instrument's
    float pan = 0.0f;         // -1 left .. 1 right
    float glideFrom = 0.0f;   // MIDI pitch the note slides from, 0 for none
    Instrument instrument = Instrument::pad;
};

// A value over music time: straight lines between (time, value) points.
struct Automation {
    std::vector<double> times;
    std::vector<float> values;
};

float automationAt(const Automation& automation, double time);

struct Score {
    std::vector<NoteEvent> notes;                           // sorted by start
    std::vector<double> kickTimes;                          // the tracks duck under every kick
    Automation padCutoff;                                   // Hz, the low pass over all pads
    Automation trackLevel[static_cast<int>(Track::count)];  // gain, 1 when empty
};

// The whole piece, the same every time.
Score buildScore();
