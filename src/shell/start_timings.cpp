/*
 * Records start-up phase durations on the steady clock and prints them once. startTimings must run
 * first; each markPhase measures from the previous mark, and printTimings freezes the record.
 */
#include "shell/start_timings.h"

namespace {

double millisecondsBetween(std::chrono::steady_clock::time_point from,
                           std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

void startTimings(StartTimings& timings) {
    timings.run = timings.last = std::chrono::steady_clock::now();
    timings.count = 0;
    timings.printed = false;
}

void markPhase(StartTimings& timings, const char* name) {
    // After kMostPhases (8) marks, later phases are dropped and `last` stops moving.
    if (!timings.enabled || timings.printed || timings.count == StartTimings::kMostPhases) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    timings.phases[timings.count++] = {name, millisecondsBetween(timings.last, now)};
    timings.last = now;
}

void printTimings(StartTimings& timings, std::FILE* out) {
    if (!timings.enabled || timings.printed) {
        return;
    }
    timings.printed = true;
    std::fprintf(out, "start-up:");
    for (int i = 0; i < timings.count; ++i) {
        std::fprintf(out, " %s %.1f ms,", timings.phases[i].name, timings.phases[i].milliseconds);
    }
    // The total runs from startTimings to the last kept mark, not to now.
    std::fprintf(out, " total %.1f ms\n", millisecondsBetween(timings.run, timings.last));
    std::fflush(out);
}
