#pragma once

#include "assets/texture_loader.h"
#include "demo/frame_step.h"
#include "demo/variant.h"

// Creates the variant's show for a drawing size and loads its data (every
// texture with linear filtering, the shapes, the logo, the paths), read
// relative to the working directory. On a missing or broken file returns
// false with the message to show.
bool startShow(DemoState& state, const Variant& variant, int viewWidth, int viewHeight,
               LoadFailure& failure);
