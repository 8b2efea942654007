#pragma once

#include "demo/frame_step.h"

// Rehearsal, for the people who make and tune the show: pause, seek and loop
// a span while the picture and the music stay together. Times are show times.
struct Rehearsal {
    bool enabled = false;
    bool paused = false;
    bool looping = false;
    double markIn = 0.0;  // the span L loops, set with [ and ]
    double markOut = 0.0;
    bool markInSet = false;
    bool markOutSet = false;
};

// The show times a seek lands between: from the show's first frame to just
// before its end.
inline constexpr double kRehearsalEarliest = -3.0;
inline constexpr double kRehearsalLatest = 244.0;

enum class RehearsalKey {
    pause,      // Space: hold or go on, picture and music
    back5,      // Left
    forward5,   // Right
    back30,     // Page Up
    forward30,  // Page Down
    markIn,     // [
    markOut,    // ]
    loop,       // L: loop the marked span, or stop looping
};

// The rehearsal key for a virtual-key code; false for any other key.
bool rehearsalKeyFor(int virtualKey, RehearsalKey& key);

// Acts on a key at once: a seek moves picture and music together.
void pressRehearsalKey(Rehearsal& rehearsal, DemoState& state, RehearsalKey key);

// Before each frame: while paused no time passes; while looping, the show
// goes back to the span's start once it reaches its end.
void rehearsalBeforeFrame(Rehearsal& rehearsal, DemoState& state);

// After each frame: the show time, the music time and the state, over the
// picture's top-left corner.
void drawRehearsalOverlay(const Rehearsal& rehearsal, const DemoState& state);
