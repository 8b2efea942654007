#pragma once

// Where the soundtrack's sections fall, in music seconds, and the show's own
// moments they are placed against.
//
// The music runs at 90 beats per minute with beat k at 0.2 + k / 1.5 s, so the
// show's step phase (1.5 per second from -0.3) passes a whole number on every
// beat. Bars hold four beats and start on beat 1 + 4b: the turn of the show's
// halves then falls on a downbeat.

constexpr double musicLength = 240.0;    // seconds
constexpr double musicFadeLength = 8.0;  // the last seconds fade to silence
constexpr double firstBeatTime = 0.2;
constexpr double beatLength = 1.0 / 1.5;  // seconds
constexpr int beatsPerBar = 4;
constexpr int firstBarBeat = 1;

inline double beatTime(double beat) {
    return firstBeatTime + beat * beatLength;
}
inline double barTime(double bar) {
    return beatTime(firstBarBeat + bar * beatsPerBar);
}

// A moment of the show, by its show time and the music time at which the show
// clock reaches it. The show clock starts at -3 s and runs faster than the
// music by the warp of the show's frame pass; the music times come from
// integrating that warp and are checked against it by the tests.
struct ShowMoment {
    const char* name;
    double showTime;
    double musicTime;
};

extern const ShowMoment showMoments[];
extern const int showMomentCount;

// Linear interpolation between the moments (and the show's 1.004 rate beyond them).
double musicTimeOfShowTime(double showTime);

// One section of the piece: from its first bar to the next section's.
struct MusicSection {
    const char* name;
    int firstBar;
    const char* cue;  // the show moment it is placed against
};

extern const MusicSection musicSections[];
extern const int musicSectionCount;

// The section playing at bar `bar` (index into musicSections).
int sectionAtBar(int bar);
