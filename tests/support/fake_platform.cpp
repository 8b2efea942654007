/*
 * Backs the platform function tables with fakes that a test scripts and then inspects. Each
 * builder fills a table with free functions plus a self pointer to the test's fake struct. Each
 * function casts self back, either to read a canned answer or to record what it was asked.
 * FakeWindowSystem records call names in order in calls, which callCount tallies, and its events
 * queue drives nextEvent. A fake must outlive every table built from it, because only its address
 * is stored.
 */
#include "support/fake_platform.h"

#include <algorithm>

namespace {

// self must be the FakeWindowSystem that was passed to fakeWindowSystem.
FakeWindowSystem& windowsOf(void* self) {
    return *static_cast<FakeWindowSystem*>(self);
}

bool openDisplayFake(void* self) {
    FakeWindowSystem& fake = windowsOf(self);
    fake.calls.push_back("openDisplay");
    return fake.displayOpens;
}

int displayModeCountFake(void* self) {
    return static_cast<int>(windowsOf(self).modes.size());
}

DisplaySize displayModeFake(void* self, int index) {
    // at() throws for an index outside modes rather than reading past the end.
    return windowsOf(self).modes.at(index);
}

DisplaySize desktopSizeFake(void* self) {
    return windowsOf(self).desktop;
}

bool offersExactModeFake(void* self, DisplaySize size) {
    FakeWindowSystem& fake = windowsOf(self);
    fake.calls.push_back("offersExactMode");
    // A mode is offered only when both width and height match exactly.
    return std::any_of(fake.exactModes.begin(), fake.exactModes.end(), [&](DisplaySize m) {
        return m.width == size.width && m.height == size.height;
    });
}

int runDialogFake(void* self, const DialogTemplate& dialog, DialogState& state) {
    FakeWindowSystem& fake = windowsOf(self);
    fake.calls.push_back("runDialog");
    // With no dialogAnswer set, every dialog is cancelled.
    return fake.dialogAnswer ? fake.dialogAnswer(dialog, state) : dialogCancel;
}

WindowOpenResult openWindowFake(void* self, const WindowRequest& request) {
    FakeWindowSystem& fake = windowsOf(self);
    fake.calls.push_back("openWindow");
    fake.windowRequests.push_back(request);
    return fake.openResult;
}

bool createContextFake(void* self) {
    FakeWindowSystem& fake = windowsOf(self);
    fake.calls.push_back("createContext");
    return fake.contextCreates;
}

bool makeContextCurrentFake(void* self) {
    FakeWindowSystem& fake = windowsOf(self);
    fake.calls.push_back("makeContextCurrent");
    if (fake.contextActivates) {
        // Only success changes the handle; a failure leaves whatever was current before.
        fake.currentContextHandle = fakeWindowContextHandle();
    }
    return fake.contextActivates;
}

const char* contextExtensionsFake(void* self) {
    return windowsOf(self).extensions.c_str();
}

void showWindowFake(void* self) {
    windowsOf(self).calls.push_back("showWindow");
}

void showCursorFake(void* self, bool shown) {
    windowsOf(self).cursorShown = shown;
}

void inhibitScreenSaverFake(void* self) {
    windowsOf(self).calls.push_back("inhibitScreenSaver");
}

bool releaseContextFake(void* self) {
    FakeWindowSystem& fake = windowsOf(self);
    fake.calls.push_back("releaseContext");
    return fake.contextReleases;
}

void destroyWindowFake(void* self) {
    windowsOf(self).calls.push_back("destroyWindow");
}

void restoreDesktopModeFake(void* self) {
    windowsOf(self).calls.push_back("restoreDesktopMode");
}

bool nextEventFake(void* self, WindowEvent& event) {
    FakeWindowSystem& fake = windowsOf(self);
    if (fake.events.empty()) {
        // A script that ran out closes the window, so no test loops forever.
        event = WindowEvent{};
        fake.calls.push_back("event");
        return true;
    }
    const std::optional<WindowEvent> next = fake.events.front();
    fake.events.pop_front();
    // An empty optional in the script means no event is pending: nothing is recorded and false is
    // returned.
    if (!next) {
        return false;
    }
    fake.calls.push_back("event");
    event = *next;
    return true;
}

void swapBuffersFake(void* self) {
    FakeWindowSystem& fake = windowsOf(self);
    fake.calls.push_back("swap");
    ++fake.swaps;
}

// Every swap interval is accepted and none is recorded.
bool setSwapIntervalFake(void*, int) {
    return true;
}

void* currentWindowFake(void* self) {
    // Reads the contextCurrent flag that the test sets, not the result of makeContextCurrent.
    return windowsOf(self).contextCurrent ? fakeWindowHandle() : nullptr;
}

void* currentContextFake(void* self) {
    FakeWindowSystem& fake = windowsOf(self);
    return fake.contextCurrent ? fake.currentContextHandle : nullptr;
}

void* createSharedContextFake(void* self, void*) {
    FakeWindowSystem& fake = windowsOf(self);
    fake.calls.push_back("createSharedContext");
    return fake.sharedContextCreates ? fakeSharedContextHandle() : nullptr;
}

bool makeCurrentFake(void* self, void*, void* context) {
    // Always succeeds and is not added to calls; it only changes the handle that currentContext
    // reports.
    windowsOf(self).currentContextHandle = context;
    return true;
}

bool hasFramebufferObjectsFake(void* self) {
    return windowsOf(self).framebufferObjects;
}

OffscreenTarget createFramebufferFake(void* self, int width, int height, int samples) {
    FakeWindowSystem& fake = windowsOf(self);
    fake.framebufferSamples.push_back(samples);
    fake.framebufferSize = DisplaySize{width, height};
    OffscreenTarget target;
    // A single-sample target is always complete, while a multisampled one needs
    // multisampledFramebuffers. An incomplete target keeps its default framebuffer and samples.
    target.complete = samples == 0 || fake.multisampledFramebuffers;
    if (target.complete) {
        target.framebuffer = 7;
        target.samples = samples;
    }
    return target;
}

void showMessageFake(void* self, const char* text, const char* caption, MessageIcon icon) {
    // The last field is false for a plain message and true for a yes/no question.
    static_cast<FakeMessageBoxes*>(self)->boxes.push_back(RecordedBox{caption, text, icon, false});
}

bool askYesNoFake(void* self, const char* text, const char* caption, MessageIcon icon) {
    FakeMessageBoxes& fake = *static_cast<FakeMessageBoxes*>(self);
    fake.boxes.push_back(RecordedBox{caption, text, icon, true});
    return fake.answerYes;
}

bool setTextFake(void* self, const char* text) {
    static_cast<FakeClipboard*>(self)->texts.push_back(text);
    return true;
}

int64_t counterFake(void* self) {
    return static_cast<FakeCounter*>(self)->value;
}

int64_t frequencyFake(void*) {
    // A fixed 1,000,000 ticks a second makes FakeCounter::value read as microseconds.
    return 1000000;
}

void exitProcessFake(void* self, int code) {
    // Only records the code and returns, so code after an exit call keeps running under test.
    static_cast<FakeProcessExit*>(self)->codes.push_back(code);
}

}  // namespace

// Counts exact name matches, so "event" counts every delivered event, including the default one an
// empty script hands out.
int callCount(const FakeWindowSystem& fake, const std::string& name) {
    return static_cast<int>(std::count(fake.calls.begin(), fake.calls.end(), name));
}

WindowSystem fakeWindowSystem(FakeWindowSystem& fake) {
    WindowSystem windows;
    windows.self = &fake;
    windows.openDisplay = openDisplayFake;
    windows.displayModeCount = displayModeCountFake;
    windows.displayMode = displayModeFake;
    windows.desktopSize = desktopSizeFake;
    windows.offersExactMode = offersExactModeFake;
    windows.runDialog = runDialogFake;
    windows.openWindow = openWindowFake;
    windows.createContext = createContextFake;
    windows.makeContextCurrent = makeContextCurrentFake;
    windows.contextExtensions = contextExtensionsFake;
    windows.showWindow = showWindowFake;
    windows.showCursor = showCursorFake;
    windows.inhibitScreenSaver = inhibitScreenSaverFake;
    windows.releaseContext = releaseContextFake;
    windows.destroyWindow = destroyWindowFake;
    windows.restoreDesktopMode = restoreDesktopModeFake;
    windows.nextEvent = nextEventFake;
    windows.swapBuffers = swapBuffersFake;
    windows.setSwapInterval = setSwapIntervalFake;
    windows.currentWindow = currentWindowFake;
    windows.currentContext = currentContextFake;
    windows.createSharedContext = createSharedContextFake;
    windows.makeCurrent = makeCurrentFake;
    windows.hasFramebufferObjects = hasFramebufferObjectsFake;
    windows.createFramebuffer = createFramebufferFake;
    return windows;
}

MessageBoxes fakeMessageBoxes(FakeMessageBoxes& fake) {
    return MessageBoxes{&fake, showMessageFake, askYesNoFake};
}

Clipboard fakeClipboard(FakeClipboard& fake) {
    return Clipboard{&fake, setTextFake};
}

CounterSource fakeCounter(FakeCounter& fake) {
    return CounterSource{&fake, counterFake, frequencyFake};
}

ProcessExit fakeProcessExit(FakeProcessExit& fake) {
    return ProcessExit{&fake, exitProcessFake};
}
