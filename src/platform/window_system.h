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

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Connects to a display a person can see; false when there is none.
    virtual bool openDisplay() = 0;

    // The modes of display 0 in the system's order, duplicates included.
    virtual int displayModeCount() = 0;
    virtual DisplaySize displayMode(int index) = 0;
    virtual DisplaySize desktopSize() = 0;
    // True when a full-screen mode of exactly this size (32 bits) exists.
    virtual bool offersExactMode(DisplaySize size) = 0;

    // Runs a modal dialog in its own small centred window until a control
    // ends it; returns the ending control's id, or -1 when it cannot be shown.
    virtual int runDialog(const DialogTemplate& dialog, DialogState& state) = 0;

    virtual WindowOpenResult openWindow(const WindowRequest& request) = 0;
    virtual bool createContext() = 0;
    virtual bool makeContextCurrent() = 0;
    virtual const char* contextExtensions() = 0;  // GL_EXTENSIONS of the current context
    virtual void showWindow() = 0;                // shown, raised and focused
    virtual void showCursor(bool shown) = 0;
    virtual void inhibitScreenSaver() = 0;
    // Leaves no context current and deletes the window's contexts; false when
    // the context could not be released.
    virtual bool releaseContext() = 0;
    // Destroys the window; the desktop's display mode is back afterwards.
    virtual void destroyWindow() = 0;
    virtual void restoreDesktopMode() = 0;

    virtual bool nextEvent(WindowEvent& event) = 0;
    virtual void swapBuffers() = 0;
    virtual bool setSwapInterval(int interval) = 0;

    // Contexts for the off-screen surface. Handles are opaque to callers.
    virtual void* currentWindow() = 0;
    virtual void* currentContext() = 0;
    virtual void* createSharedContext(void* window) = 0;  // shares lists and textures
    virtual bool makeCurrent(void* window, void* context) = 0;
    virtual bool hasFramebufferObjects() = 0;  // in the current context
    virtual OffscreenTarget createFramebuffer(int width, int height, int samples) = 0;
};
