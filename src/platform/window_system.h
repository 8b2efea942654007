#pragma once

#include <cstdint>

#include "platform/dialog_template.h"

// The window system as the shell needs it: one display, its modes, one
// OpenGL window at a time, its events, and a modal dialog before it.

struct DisplaySize {
    int width = 0;
    int height = 0;
    bool operator==(const DisplaySize&) const = default;
};

struct WindowRequest {
    const char* title = "";
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;  // full screen with a real mode change to width x height x 32
    int samples = 0;          // 0: an ordinary single-sample visual
};

enum class WindowOpenResult {
    opened,
    noGlLibrary,          // the OpenGL library could not be loaded
    noVisual,             // no visual at all for RGBA 8888, depth 24, stencil 8, double buffer
    noMultisampleVisual,  // an ordinary visual exists, but none with the samples asked for
    failed,               // anything else
};

enum class WindowEventKind {
    closeRequested,  // the close box, or the window manager's close
    minimised,
    restored,  // shown, restored or maximised: not minimised any more
    resized,
    keyDown,
    keyUp,
    middleButton,
    wheel,
};

struct WindowEvent {
    WindowEventKind kind = WindowEventKind::closeRequested;
    int key = 0;  // virtual-key code for keyDown and keyUp
    int width = 0;
    int height = 0;
};

// A framebuffer object made by createFramebuffer in the current context.
struct OffscreenTarget {
    unsigned framebuffer = 0;
    int samples = 0;
    bool complete = false;
};

struct WindowSystem {
    void* self = nullptr;
    bool (*openDisplay)(void* self) = nullptr;
    const char* (*lastError)(void* self) = nullptr;
    int (*displayModeCount)(void* self) = nullptr;
    DisplaySize (*displayMode)(void* self, int index) = nullptr;
    DisplaySize (*desktopSize)(void* self) = nullptr;
    bool (*offersExactMode)(void* self, DisplaySize size) = nullptr;
    int (*runDialog)(void* self, const DialogTemplate& dialog, DialogState& state) = nullptr;
    WindowOpenResult (*openWindow)(void* self, const WindowRequest& request) = nullptr;
    bool (*createContext)(void* self) = nullptr;
    bool (*makeContextCurrent)(void* self) = nullptr;
    const char* (*contextExtensions)(void* self) = nullptr;
    void (*showWindow)(void* self) = nullptr;
    void (*showCursor)(void* self, bool shown) = nullptr;
    void (*inhibitScreenSaver)(void* self) = nullptr;
    bool (*releaseContext)(void* self) = nullptr;
    void (*destroyWindow)(void* self) = nullptr;
    void (*restoreDesktopMode)(void* self) = nullptr;
    bool (*nextEvent)(void* self, WindowEvent& event) = nullptr;
    void (*swapBuffers)(void* self) = nullptr;
    bool (*setSwapInterval)(void* self, int interval) = nullptr;
    void* (*currentWindow)(void* self) = nullptr;
    void* (*currentContext)(void* self) = nullptr;
    void* (*createSharedContext)(void* self, void* window) = nullptr;
    bool (*makeCurrent)(void* self, void* window, void* context) = nullptr;
    bool (*hasFramebufferObjects)(void* self) = nullptr;
    OffscreenTarget (*createFramebuffer)(void* self, int width, int height, int samples) = nullptr;
    // Optional (null where there are none): contexts for loading threads.
    void* (*createLoaderContext)(void* self) = nullptr;
    bool (*makeLoaderCurrent)(void* self, void* context) = nullptr;
};

// Connects to a display a person can see; false when there is none.
inline bool openDisplay(WindowSystem& windows) {
    return windows.openDisplay(windows.self);
}

// Why the last call of the window system failed, as the system says it.
inline const char* windowSystemError(WindowSystem& windows) {
    return windows.lastError != nullptr ? windows.lastError(windows.self) : "unknown";
}

// The modes of display 0 in the system's order, duplicates included.
inline int displayModeCount(WindowSystem& windows) {
    return windows.displayModeCount(windows.self);
}

inline DisplaySize displayMode(WindowSystem& windows, int index) {
    return windows.displayMode(windows.self, index);
}

inline DisplaySize desktopSize(WindowSystem& windows) {
    return windows.desktopSize(windows.self);
}

// True when a full-screen mode of exactly this size (32 bits) exists.
inline bool offersExactMode(WindowSystem& windows, DisplaySize size) {
    return windows.offersExactMode(windows.self, size);
}

// Runs a modal dialog in its own small centred window until a control ends
// it; returns the ending control's id, or -1 when it cannot be shown.
inline int runDialog(WindowSystem& windows, const DialogTemplate& dialog, DialogState& state) {
    return windows.runDialog(windows.self, dialog, state);
}

inline WindowOpenResult openWindow(WindowSystem& windows, const WindowRequest& request) {
    return windows.openWindow(windows.self, request);
}

inline bool createContext(WindowSystem& windows) {
    return windows.createContext(windows.self);
}

inline bool makeContextCurrent(WindowSystem& windows) {
    return windows.makeContextCurrent(windows.self);
}

// GL_EXTENSIONS of the current context.
inline const char* contextExtensions(WindowSystem& windows) {
    return windows.contextExtensions(windows.self);
}

// Shown, raised and focused.
inline void showWindow(WindowSystem& windows) {
    windows.showWindow(windows.self);
}

inline void showCursor(WindowSystem& windows, bool shown) {
    windows.showCursor(windows.self, shown);
}

inline void inhibitScreenSaver(WindowSystem& windows) {
    windows.inhibitScreenSaver(windows.self);
}

// Leaves no context current and deletes the window's contexts; false when the
// context could not be released.
inline bool releaseContext(WindowSystem& windows) {
    return windows.releaseContext(windows.self);
}

// Destroys the window; the desktop's display mode is back afterwards.
inline void destroyWindow(WindowSystem& windows) {
    windows.destroyWindow(windows.self);
}

inline void restoreDesktopMode(WindowSystem& windows) {
    windows.restoreDesktopMode(windows.self);
}

inline bool nextEvent(WindowSystem& windows, WindowEvent& event) {
    return windows.nextEvent(windows.self, event);
}

inline void swapBuffers(WindowSystem& windows) {
    windows.swapBuffers(windows.self);
}

inline bool setSwapInterval(WindowSystem& windows, int interval) {
    return windows.setSwapInterval(windows.self, interval);
}

// Contexts for the off-screen surface. Handles are opaque to callers.
inline void* currentWindow(WindowSystem& windows) {
    return windows.currentWindow(windows.self);
}

inline void* currentContext(WindowSystem& windows) {
    return windows.currentContext(windows.self);
}

// A new context on the window that shares lists and textures with the current one.
inline void* createSharedContext(WindowSystem& windows, void* window) {
    return windows.createSharedContext(windows.self, window);
}

inline bool makeCurrent(WindowSystem& windows, void* window, void* context) {
    return windows.makeCurrent(windows.self, window, context);
}

// A context of its own (sharing nothing) on the current window, for another
// thread to have the driver compress textures in; null where the system
// offers none. It lives as long as the window's own context.
inline void* createLoaderContext(WindowSystem& windows) {
    return windows.createLoaderContext != nullptr ? windows.createLoaderContext(windows.self)
                                                  : nullptr;
}

// Makes a loader context current on the calling thread. Null lets it go, and
// with it what the system keeps for the thread: a loading thread's last call.
inline bool makeLoaderCurrent(WindowSystem& windows, void* context) {
    return windows.makeLoaderCurrent != nullptr && windows.makeLoaderCurrent(windows.self, context);
}

// Whether the current context has framebuffer objects.
inline bool hasFramebufferObjects(WindowSystem& windows) {
    return windows.hasFramebufferObjects(windows.self);
}

inline OffscreenTarget createFramebuffer(WindowSystem& windows, int width, int height,
                                         int samples) {
    return windows.createFramebuffer(windows.self, width, height, samples);
}
