#pragma once

#include <chrono>
#include <cstdio>

// With --timings, where the time goes from "Run" (the dialog's button, or the
// command line's choices) to the first frame on the screen: each phase's
// milliseconds, printed once to standard error after the first swap.
struct StartTimings {
    static constexpr int kMostPhases = 8;
    struct Phase {
        const char* name = nullptr;
        double milliseconds = 0.0;
    };
    bool enabled = false;
    bool printed = false;
    std::chrono::steady_clock::time_point run{};
    std::chrono::steady_clock::time_point last{};
    Phase phases[kMostPhases]{};
    int count = 0;
};

// The start of the count: "Run" was pressed.
void startTimings(StartTimings& timings);

// Closes the phase that ran since the last mark (or since "Run").
void markPhase(StartTimings& timings, const char* name);

// One line, "start-up: window 12.0 ms, ... total 140.0 ms", the first time it
// is called after startTimings; nothing after that, nor when not enabled.
void printTimings(StartTimings& timings, std::FILE* out);
