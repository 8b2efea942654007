#pragma once

#include <string>
#include <vector>

#include "assets/load_failure.h"
#include "demo/frame_step.h"
#include "demo/music_file.h"
#include "demo/variant.h"

// Creates the variant's show for a drawing size and loads its data (every
// texture with linear filtering, the shapes, the logo, the paths), read
// relative to the working directory. On a missing or broken file returns
// false with the message to show.
bool startShow(DemoState& state, const Variant& variant, int viewWidth, int viewHeight,
               LoadFailure& failure);

// Every file the show cannot start without, relative to the data directory:
// the pictures, the logo and the shape files (the music is looked for when
// it starts, and only with music on).
std::vector<std::string> showDataFiles();
