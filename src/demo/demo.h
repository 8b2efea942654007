#pragma once

#include "demo/frame_step.h"
#include "demo/music_sources.h"

struct Demo;

// Closes the music (the sound device, then the decoding thread) and the
// spectrum analyser and lets the show go. Calling
// it again does nothing more.
void releaseDemo(Demo& demo);

// Everything the running show works on: the frame's records with the show and
// its render context, and the piece playing on the sound device. A program's
// main owns one and hands it to the shell; each test shell has its own.
struct Demo {
    Demo() = default;
    Demo(const Demo&) = delete;
    Demo& operator=(const Demo&) = delete;
    // The sound device's thread reads the sample until the device is closed,
    // so a demo never goes while its music plays. (A process that ends at
    // once never gets here, and its thread goes with it.)
    ~Demo() { releaseDemo(*this); }

    DemoState state;
    LiveMusic liveMusic;
    MusicSource liveSource;  // state.music points here while the piece plays
};
