/*
 * Blocks the three stop signals so they stay pending instead of ending the process, and checks the
 * pending set between frames.
 */
#include "stop_signals.h"

#include <csignal>

namespace {

constexpr int kStopSignals[] = {SIGHUP, SIGINT, SIGTERM};

}  // namespace

void holdStopSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : kStopSignals) {
        sigaddset(&held, signal);
    }
    sigprocmask(SIG_BLOCK, &held, nullptr);
}

int stopSignal() {
    sigset_t pending;
    sigpending(&pending);
    for (int signal : kStopSignals) {
        if (sigismember(&pending, signal) == 1) {
            return signal;
        }
    }
    return 0;
}

const char* signalName(int signal) {
    // Any value other than SIGHUP or SIGINT reads as "SIGTERM".
    return signal == SIGHUP ? "SIGHUP" : signal == SIGINT ? "SIGINT" : "SIGTERM";
}
