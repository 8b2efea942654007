#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "demo/closing_latch.h"
#include "demo/frame_step.h"
#include "demo/music_sources.h"
#include "demo/variant.h"
#include "platform/headless_gl.h"

// Where the demo's clocks stand: with the show clock (which rewinds by
// itself), what a frame drawn later depends on besides the show's loaded data.
struct SessionClocks {
    ClockRecord clock;
    DemoClock demo;
    FrameRecord frame;
    int64_t ticks = 0;
};

// The show rendered with no display: its own start-up in an off-screen
// context, the clock on a fixed step instead of the counter, and the music
// decoded whole and addressed by the demo time, so that a frame at a given
// show time is the same on every run.
struct ShowSession {
    HeadlessGl gl;
    DemoState state;
    ClockedMusic music;
    MusicSource source;
    ClosingLatch closing;  // never set: nothing here presses Escape
    const Variant* variant = &multisampleVariant;
    int64_t ticks = 0;      // the fixed-step counter, in nanoseconds
    SessionClocks started;  // the clocks right after start-up
};

// Opens a width x height context and starts the show from the working
// directory (its textures/ and music/), printing the loaders' warnings. On
// failure returns false with the lines to print in `error`: the show's own
// message as it gives it, others after `tool`'s name.
bool openShowSession(ShowSession& session, int width, int height, bool singleSample,
                     const char* tool, std::string& error);
void closeShowSession(ShowSession& session);

// Draws one frame `step` seconds of demo time after the previous one.
FrameOutcome drawFrame(ShowSession& session, double step);

// Runs the clocks forward from where they stand in the show's seek steps and
// draws the frame whose last step lands exactly on `showTime`.
FrameOutcome drawFrameAtShowTime(ShowSession& session, double showTime);

// Puts the clocks back where start-up left them, so that the next frame is
// the one a fresh session would draw.
void rewindShowSession(ShowSession& session);

// The show time at which the demo time passes the variant's end; leaves the
// clocks rewound.
double showTimeAtEnd(ShowSession& session);

// The drawn picture: rows bottom first, 3 (RGB) or 4 (RGBA) bytes a pixel.
void readFrame(const ShowSession& session, std::vector<uint8_t>& pixels, int channels);
