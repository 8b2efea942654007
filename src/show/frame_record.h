#pragma once

// The per-frame block the frame step hands to the show.
struct FrameRecord {
    double controlValues[3] = {0, 0, 0};  // reset every frame; printed by the author capture
    double markedPoint[3] = {0, 0, 0};
    float spectrum[512] = {};  // this frame's music spectrum; all zero with music off
};
