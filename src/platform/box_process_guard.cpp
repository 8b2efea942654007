#include "platform/box_process_guard.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstddef>
#include <new>

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr size_t kEndSignalCount = sizeof kEndSignals / sizeof kEndSignals[0];

// What the program and the box's process both see: a shared page mapped
// before the fork. The box's process writes its id; the program writes the
// signal that closes the box. Each writes its own, then reads the other's,
// so one of the two always sees the other.
struct SharedBoxState {
    std::atomic<pid_t> boxProcess;
    std::atomic<int> closingSignal;
};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

// The signal handler and the fork handler take no arguments, so the guard
// is reached from them here, the one record of it in the process.
struct BoxGuard {
    SharedBoxState* shared = nullptr;
    bool guarding = false;  // a box is up; the box's process reads its own copy
    pid_t program = 0;
    struct sigaction previous[kEndSignalCount] = {};
    bool replaced[kEndSignalCount] = {};
    int closedBy = 0;  // the signal that closed a box, kept for good
};

BoxGuard guard;

void closeBox(int signal) {
    guard.shared->closingSignal.store(signal);
    const pid_t box = guard.shared->boxProcess.load();
    if (box > 0) {
        kill(box, SIGKILL);
    }
}

// Runs in every child forked while a box is up, before it draws anything.
void inBoxProcess() {
    if (!guard.guarding) {
        return;
    }
    for (size_t i = 0; i < kEndSignalCount; ++i) {
        if (guard.replaced[i]) {
            signal(kEndSignals[i], SIG_DFL);
        }
    }
    // Killed when the thread that showed the box ends: the program's main
    // thread, so with the program. A program already gone takes it along now.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != guard.program) {
        _exit(1);
    }
    guard.shared->boxProcess.store(getpid());
    if (guard.shared->closingSignal.load() != 0) {
        _exit(1);
    }
}

bool prepare() {
    if (guard.shared != nullptr) {
        return true;
    }
    void* page = mmap(nullptr, sizeof(SharedBoxState), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) {
        return false;
    }
    guard.shared = new (page) SharedBoxState{};
    pthread_atfork(nullptr, nullptr, inBoxProcess);
    return true;
}

}  // namespace

void beginBoxGuard() {
    if (!prepare()) {
        return;  // the box goes unguarded, as it would without us
    }
    guard.program = getpid();
    guard.shared->boxProcess.store(0);
    guard.shared->closingSignal.store(0);
    struct sigaction closing = {};
    closing.sa_handler = closeBox;
    closing.sa_flags = SA_RESTART;
    sigemptyset(&closing.sa_mask);
    for (size_t i = 0; i < kEndSignalCount; ++i) {
        sigaction(kEndSignals[i], nullptr, &guard.previous[i]);
        guard.replaced[i] = guard.previous[i].sa_handler != SIG_IGN;
        if (guard.replaced[i]) {
            sigaction(kEndSignals[i], &closing, nullptr);
        }
    }
    guard.guarding = true;
}

int endBoxGuard() {
    if (!guard.guarding) {
        return 0;
    }
    guard.guarding = false;
    for (size_t i = 0; i < kEndSignalCount; ++i) {
        if (guard.replaced[i]) {
            sigaction(kEndSignals[i], &guard.previous[i], nullptr);
            guard.replaced[i] = false;
        }
    }
    guard.shared->boxProcess.store(0);
    const int signal = guard.shared->closingSignal.load();
    if (signal != 0) {
        guard.closedBy = signal;
    }
    return signal;
}

int boxClosingSignal() {
    return guard.closedBy;
}
