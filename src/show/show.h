#pragma once

#include "assets/texture_loader.h"
#include "effects/track_gadget.h"
#include "render/render_context.h"
#include "show/frame_record.h"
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

// Loads every texture, outline shape and the logo's contours, and builds the
// paths; the files are read relative to the working directory. On a missing
// or broken file returns false with the message to show.
bool initialise(Show& show, RenderContext& context, LoadFailure& failure);

// Advances the show clock by a frame's step of `dt` seconds of real time,
// moves the camera, draws the scenes inside the lit pass and lays the opening
// tint and the closing fade over the picture.
void renderFrame(Show& show, double dt, RenderContext& context, FrameRecord& frame);

// Switches the shader runtime's profiles off so the fixed-function pipeline draws.
void cgProfilesOff(RenderContext& context);
// Blending, lighting, colour material, light 0, texturing and fog off; white.
void resetDrawState();
// The show's projection (square aspect) with an identity model-view.
void applyShowProjection(const RenderContext& context);

// The drawing callback of the lit pass, handed the show: the first half up to
// 141.0 s of show time, the second half after it. A null show draws nothing.
void dispatchScene(void* show, RenderContext& context);

// Music inputs the scenes read.
double showTreble(const Show& show);
double showBass(const Show& show);
