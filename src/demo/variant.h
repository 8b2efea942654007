#pragma once

// What differs between the two programs built from the same sources.
struct Variant {
    const char* programName;
    int windowSamples;        // 4: multisampled window; 0: an ordinary one
    bool multisampleEnabled;  // the frame step enables (true) or disables GL_MULTISAMPLE
    double endTime;           // the demo time after which the process ends
    bool endOnlyWithMusic;    // ... and only while the music is on
    double closingFadeStart;  // the show's closing fade is ramp(start, rate)
    double closingFadeRate;
    double towerLevelsFrom;  // the second half's rising tower counts its levels from here
};

extern const Variant multisampleVariant;
extern const Variant singleSampleVariant;
