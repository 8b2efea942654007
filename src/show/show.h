#pragma once

#include "assets/texture_loader.h"
#include "render/render_context.h"
#include "show/frame_record.h"
#include "show/show_record.h"

// Loads every texture, outline shape and the logo's contours, and builds the
// paths; the files are read relative to the working directory. On a missing
// or broken file returns false with the message to show.
bool initialise(Show& show, RenderContext& context, LoadFailure& failure);

// Advances the show clock by a frame's step of `dt` seconds of real time,
// moves the camera, draws the scenes inside the lit pass and lays the opening
// tint and the closing fade over the picture.
void renderFrame(Show& show, double dt, RenderContext& context, FrameRecord& frame);

// The drawing callback of the lit pass, handed the show: the first half up to
// 141.0 s of show time, the second half after it. A null show draws nothing.
void dispatchScene(void* show, RenderContext& context);
