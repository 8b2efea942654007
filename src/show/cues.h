#pragma once

#include <span>

#include "show/scene_kit.h"

// Choreography as data: a run of figures, each shown at its own place for its
// own window of show time, is a table of cues that one function draws.

// Where a figure stands: translated, then scaled, then turned about z.
struct Place {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double sx = 1.0;
    double sy = 1.0;
    double sz = 1.0;
    double angle = 0.0;
};

constexpr Place at(double x, double y, double z, double scale = 1.0, double angle = 0.0) {
    return Place{.x = x, .y = y, .z = z, .sx = scale, .sy = scale, .sz = scale, .angle = angle};
}

void moveTo(const Place& place);

// A cue shows while its window is open (windowOpen).

// What a cue does to the texturing before its figure: nothing, or turn it off.
enum class CueTexturing { keep, off };

// A dial wheel (drawDialWheel, not black) turning with rate * t, plus
// treble * the music's treble.
struct DialCue {
    double from, to;
    Place place;
    double rate;
    double treble = 0.0;
    CueTexturing texturing = CueTexturing::keep;
};

// A track gadget whose phase runs as a dial's turn does, `length` 1 or 2.
struct GadgetCue {
    double from, to;
    Place place;
    double rate;
    double treble = 0.0;
    double length = 1.0;
};

// A blinking eye with phase rate * t; each eye reseeds the generator with
// 52345345, turns texturing off and binds slot 24 before it is drawn.
struct EyeCue {
    double from, to;
    Place place;
    double rate;
};

// Each draws the cues of a table that show at the frame's show time, in table
// order, each inside its own push and pop at the current transform. Only the
// cues drawn take draws from the generator (22 a dial, 14 a gadget, one an
// eye after its reseed).
void drawDialCues(const SceneFrame& frame, std::span<const DialCue> cues);
void drawGadgetCues(const SceneFrame& frame, std::span<const GadgetCue> cues);
void drawEyeCues(const SceneFrame& frame, std::span<const EyeCue> cues);
