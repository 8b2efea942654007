#pragma once

// The closing latch: Escape sets it once, with the demo time it was seen at;
// the frame step then fades the picture and the music out at closingRate per
// second of demo time.
struct ClosingLatch {
    bool finished = false;  // set once, never cleared
    double finishTime = 0.0;
    double closingRate = static_cast<double>(0.8f);
};
