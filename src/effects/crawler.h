#pragma once

#include "base/path.h"
#include "base/vec4.h"

// A black segmented creature sitting on `path` from parameter `position`:
// a soft head printed with the bound texture (darkening what lies below), a
// body of stations 0.2 * stretch parameter units apart, blunt at both ends, and
// rowing legs at stations 4, 5, 6 and 9. `size` sets how many stations grow
// (eleven at size 1); `gate` only switches the crawler off when negative.
// Draws nothing when gate < 0 or size < 0.000001. Otherwise leaves the colour
// black, blending and 2D texturing off and the blend function at darken.
// Draws no random values.
void drawCrawler(const Path& path, double position, double gate, double stretch, double size,
                 bool showHead);
