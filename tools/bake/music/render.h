#pragma once

#include <cstdint>
#include <vector>

#include "music/score.h"

// Renders frames [first, first + count) of the piece (44100 frames a second)
// as interleaved stereo floats, mastered: mixed, reverberated, faded at the
// end and limited below full scale. A span is rendered after a few seconds of
// lead-in, so it matches the same span of the whole piece closely.
void renderMusic(const Score& score, int64_t first, int64_t count, std::vector<float>& interleaved);

int64_t musicFrameCount();
