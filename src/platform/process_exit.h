#pragma once

// How the process ends at once.
struct ProcessExit {
    void* self = nullptr;
    void (*exitProcess)(void* self, int code) = nullptr;
};

// Flushes the standard streams, puts the desktop's display mode back if the
// show changed it, and ends the process at once with the code. The real one
// never returns; callers return right after it all the same.
inline void exitProcess(ProcessExit& process, int code) {
    process.exitProcess(process.self, code);
}
