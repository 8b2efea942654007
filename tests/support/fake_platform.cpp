#include "support/fake_platform.h"

#include <algorithm>

int FakeWindowSystem::callCount(const std::string& name) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

bool FakeWindowSystem::openDisplay() {
    calls.push_back("openDisplay");
    return displayOpens;
}

int FakeWindowSystem::displayModeCount() {
    return static_cast<int>(modes.size());
}

DisplaySize FakeWindowSystem::displayMode(int index) {
    return modes.at(index);
}

DisplaySize FakeWindowSystem::desktopSize() {
    return desktop;
}

bool FakeWindowSystem::offersExactMode(DisplaySize size) {
    calls.push_back("offersExactMode");
    return std::any_of(exactModes.begin(), exactModes.end(), [&](DisplaySize m) {
        return m.width == size.width && m.height == size.height;
    });
}

int FakeWindowSystem::runDialog(const DialogTemplate& dialog, DialogState& state) {
    calls.push_back("runDialog");
    return dialogAnswer ? dialogAnswer(dialog, state) : dialogCancel;
}

WindowOpenResult FakeWindowSystem::openWindow(const WindowRequest& request) {
    calls.push_back("openWindow");
    windowRequests.push_back(request);
    return openResult;
}

bool FakeWindowSystem::createContext() {
    calls.push_back("createContext");
    return contextCreates;
}

bool FakeWindowSystem::makeContextCurrent() {
    calls.push_back("makeContextCurrent");
    if (contextActivates) {
        currentContextHandle = windowContextHandle();
    }
    return contextActivates;
}

const char* FakeWindowSystem::contextExtensions() {
    return extensions.c_str();
}

void FakeWindowSystem::showWindow() {
    calls.push_back("showWindow");
}

void FakeWindowSystem::showCursor(bool shown) {
    cursorShown = shown;
}

void FakeWindowSystem::inhibitScreenSaver() {
    calls.push_back("inhibitScreenSaver");
}

bool FakeWindowSystem::releaseContext() {
    calls.push_back("releaseContext");
    return contextReleases;
}

void FakeWindowSystem::destroyWindow() {
    calls.push_back("destroyWindow");
}

void FakeWindowSystem::restoreDesktopMode() {
    calls.push_back("restoreDesktopMode");
}

bool FakeWindowSystem::nextEvent(WindowEvent& event) {
    if (events.empty()) {
        // A script that ran out closes the window, so no test loops forever.
        event = WindowEvent{};
        calls.push_back("event");
        return true;
    }
    const std::optional<WindowEvent> next = events.front();
    events.pop_front();
    if (!next) {
        return false;
    }
    calls.push_back("event");
    event = *next;
    return true;
}

void FakeWindowSystem::swapBuffers() {
    calls.push_back("swap");
    ++swaps;
}

bool FakeWindowSystem::setSwapInterval(int) {
    return true;
}

void* FakeWindowSystem::currentWindow() {
    return contextCurrent ? windowHandle() : nullptr;
}

void* FakeWindowSystem::currentContext() {
    return contextCurrent ? currentContextHandle : nullptr;
}

void* FakeWindowSystem::createSharedContext(void*) {
    calls.push_back("createSharedContext");
    return sharedContextCreates ? sharedContextHandle() : nullptr;
}

bool FakeWindowSystem::makeCurrent(void*, void* context) {
    currentContextHandle = context;
    return true;
}

bool FakeWindowSystem::hasFramebufferObjects() {
    return framebufferObjects;
}

OffscreenTarget FakeWindowSystem::createFramebuffer(int width, int height, int samples) {
    framebufferSamples.push_back(samples);
    framebufferSize = DisplaySize{width, height};
    OffscreenTarget target;
    target.complete = samples == 0 || multisampledFramebuffers;
    if (target.complete) {
        target.framebuffer = 7;
        target.samples = samples;
    }
    return target;
}

void FakeMessageBoxes::show(const char* text, const char* caption, MessageIcon icon) {
    boxes.push_back(RecordedBox{caption, text, icon, false});
}

bool FakeMessageBoxes::askYesNo(const char* text, const char* caption, MessageIcon icon) {
    boxes.push_back(RecordedBox{caption, text, icon, true});
    return answerYes;
}

bool FakeClipboard::setText(const char* text) {
    texts.push_back(text);
    return true;
}
