#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

// A platform that does what each test tells it and records what it was asked:
// each fake is a record of settings and calls, and fills the platform's record
// for its concern with functions that work on it.

struct FakeWindowSystem {
    // Set up by the test.
    bool displayOpens = true;
    std::vector<DisplaySize> modes;
    DisplaySize desktop{1920, 1080};
    std::vector<DisplaySize> exactModes;
    std::function<int(const DialogTemplate&, DialogState&)> dialogAnswer;
    WindowOpenResult openResult = WindowOpenResult::opened;
    bool contextCreates = true;
    bool contextActivates = true;
    std::string extensions = "GL_ARB_texture_compression GL_ARB_multisample GL_EXT_blend_minmax";
    bool contextReleases = true;
    bool contextCurrent = true;
    bool framebufferObjects = true;
    bool multisampledFramebuffers = true;
    bool sharedContextCreates = true;
    // Events in order; std::nullopt is one empty-queue answer.
    std::deque<std::optional<WindowEvent>> events;

    // Recorded.
    std::vector<std::string> calls;
    std::vector<WindowRequest> windowRequests;
    std::vector<int> framebufferSamples;
    DisplaySize framebufferSize;
    int swaps = 0;
    bool cursorShown = true;
    void* currentContextHandle = nullptr;
};

// Made-up handles: no real window or context exists.
inline void* fakeWindowHandle() {
    return reinterpret_cast<void*>(0x1000);
}
inline void* fakeWindowContextHandle() {
    return reinterpret_cast<void*>(0x2000);
}
inline void* fakeSharedContextHandle() {
    return reinterpret_cast<void*>(0x3000);
}

// How often a recorded call was made.
int callCount(const FakeWindowSystem& fake, const std::string& name);

WindowSystem fakeWindowSystem(FakeWindowSystem& fake);

struct RecordedBox {
    std::string caption;
    std::string text;
    MessageIcon icon;
    bool question;
};

struct FakeMessageBoxes {
    bool answerYes = false;
    std::vector<RecordedBox> boxes;
};

MessageBoxes fakeMessageBoxes(FakeMessageBoxes& fake);

struct FakeClipboard {
    std::vector<std::string> texts;
};

Clipboard fakeClipboard(FakeClipboard& fake);

// A counter at a million counts a second that stands wherever the test puts it.
struct FakeCounter {
    int64_t value = 0;
};

CounterSource fakeCounter(FakeCounter& fake);

struct FakeProcessExit {
    std::vector<int> codes;
};

ProcessExit fakeProcessExit(FakeProcessExit& fake);

// All of the fakes, as one Platform. The platform's records point into this
// one, so it is never copied.
struct FakePlatform {
    FakePlatform() = default;
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    FakeWindowSystem windows;
    FakeMessageBoxes messages;
    FakeClipboard clipboard;
    FakeCounter counter;
    FakeProcessExit process;
    Platform platform{fakeWindowSystem(windows), fakeMessageBoxes(messages),
                      fakeClipboard(clipboard), fakeCounter(counter), fakeProcessExit(process)};
};
