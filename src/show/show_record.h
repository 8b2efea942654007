#pragma once

#include "effects/track_gadget.h"
#include "show/show_clock.h"
#include "show/show_paths.h"

// The lines the wheel arms and the gadgets are built in, frame after frame.
struct FigureScratch {
    Path armLine;
    TrackGadgetScratch gadget;
};

// The show: its own clock, the camera's path over the painted world, and
// every path group the scenes draw along. One instance, created when the
// window is ready and destroyed only on the closing path.
struct Show {
    ShowClock clock;
    float spectrum[256] = {};  // this frame's, copied from the frame record

    // Where the two builds differ: the closing fade and the rising tower.
    double fadeStart = 240.4;
    double fadeRate = 0.22;
    double towerStart = 218.0;

    ShowPaths paths;

    // Working space the figures draw in, kept so that drawing allocates
    // nothing once it has grown to size.
    FigureScratch scratch;
};

// Music inputs the scenes read.
double showTreble(const Show& show);
double showBass(const Show& show);
