#pragma once

#include "base/path.h"
#include "base/random.h"

// Working space of drawTrackGadget: its line and the resampling's buffers. A
// caller that draws gadgets every frame keeps one, so that drawing allocates
// nothing once its sizes have been reached.
struct TrackGadgetScratch {
    Path line;
    ResampleScratch resample;
};

// The gadget's line for a phase and a length factor (1 or 2): 115 points
// walked from the origin along +x in steps of 0.5, an oblong loop whose two
// ends are half turns with a middle stretch of 4 * (sin(phase) + 1) steps, and
// whose return sides are `length` times as long as the first. Written into
// `line`, whose storage is reused.
void buildTrackLine(Path& line, double phase, double length);

// A small machine part: the loop painted as seven parallel strokes (the
// caller's bound texture, one grey among black), a grey guide line inside it,
// and 20 * length grey teeth (0.6 along the loop, 1.4 outward) that run once
// round the loop for every `count` units of phase. The whole gadget bobs down
// by sin(phase) + 1.
//
// Translates the current matrix and leaves it so (callers push and pop).
// Leaves the colour grey 0.6 and 2D texturing on. Takes two draws from `random`
// per stroke (14), the first setting the grey of the middle one. Builds its
// line in `scratch`, overwriting what was there.
void drawTrackGadget(RandomGenerator& random, double phase, double length,
                     TrackGadgetScratch& scratch);
