#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

// A platform that does what each test tells it and records what it was asked.
// Handles are made-up pointers; no real window or context exists.
class FakeWindowSystem final : public WindowSystem {
public:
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

    static void* windowHandle() { return reinterpret_cast<void*>(0x1000); }
    static void* windowContextHandle() { return reinterpret_cast<void*>(0x2000); }
    static void* sharedContextHandle() { return reinterpret_cast<void*>(0x3000); }

    int callCount(const std::string& name) const;

    bool openDisplay() override;
    int displayModeCount() override;
    DisplaySize displayMode(int index) override;
    DisplaySize desktopSize() override;
    bool offersExactMode(DisplaySize size) override;
    int runDialog(const DialogTemplate& dialog, DialogState& state) override;
    WindowOpenResult openWindow(const WindowRequest& request) override;
    bool createContext() override;
    bool makeContextCurrent() override;
    const char* contextExtensions() override;
    void showWindow() override;
    void showCursor(bool shown) override;
    void inhibitScreenSaver() override;
    bool releaseContext() override;
    void destroyWindow() override;
    void restoreDesktopMode() override;
    bool nextEvent(WindowEvent& event) override;
    void swapBuffers() override;
    bool setSwapInterval(int interval) override;
    void* currentWindow() override;
    void* currentContext() override;
    void* createSharedContext(void* window) override;
    bool makeCurrent(void* window, void* context) override;
    bool hasFramebufferObjects() override;
    OffscreenTarget createFramebuffer(int width, int height, int samples) override;
};

struct RecordedBox {
    std::string caption;
    std::string text;
    MessageIcon icon;
    bool question;
};

class FakeMessageBoxes final : public MessageBoxes {
public:
    bool answerYes = false;
    std::vector<RecordedBox> boxes;

    void show(const char* text, const char* caption, MessageIcon icon) override;
    bool askYesNo(const char* text, const char* caption, MessageIcon icon) override;
};

class FakeClipboard final : public Clipboard {
public:
    std::vector<std::string> texts;
    bool setText(const char* text) override;
};

class FakeCounter final : public Counter {
public:
    std::uint64_t value = 0;
    std::uint64_t now() override { return value; }
    std::uint64_t frequency() override { return 1000000; }
};

class FakeProcessExit final : public ProcessExit {
public:
    std::vector<int> codes;
    void exitProcess(int code) override { codes.push_back(code); }
};

// All of the fakes, as one Platform.
struct FakePlatform {
    FakeWindowSystem windows;
    FakeMessageBoxes messages;
    FakeClipboard clipboard;
    FakeCounter counter;
    FakeProcessExit process;
    Platform platform{windows, messages, clipboard, counter, process};
};
