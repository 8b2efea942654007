#pragma once

class ProcessExit {
public:
    virtual ~ProcessExit() = default;
    // Flushes the standard streams, puts the desktop's display mode back if
    // the show changed it, and ends the process at once with the code. The
    // real one never returns; callers return right after it all the same.
    virtual void exitProcess(int code) = 0;
};
