/*
 * Implements the window-system record over SDL2 video and OpenGL: opening the display, listing
 * display-0 modes, opening a hidden GL window (fullscreen at a mode if asked), creating the main,
 * shared and loader contexts, turning SDL events into window events, and building offscreen
 * framebuffers. Every function keeps its state in the one SdlState from sdlState(), which the
 * message boxes and process exit also read. The expected order is openDisplay, then openWindow,
 * createContext and makeContextCurrent; releaseContext deletes all contexts before destroyWindow
 * frees the window and unloads the GL library. sdlWindowSystem fills the record; the void*
 * argument goes unused throughout.
 */
#include <GL/gl.h>

#include <cstdlib>
#include <cstring>

#include "platform/framebuffer_calls.h"
#include "platform/key_map.h"
#include "platform/sdl_state.h"
#include "platform/window_system.h"

// A function-local static, built on first call and kept for the life of the process, so every
// SDL-backed part sees the same window, contexts and flags.
SdlState& sdlState() {
    static SdlState state;
    return state;
}

namespace {

// Resets every GL attribute first so that a sample count or sharing flag set for an earlier window
// or context does not carry over; e.g. samples 4 asks for one multisample buffer of 4 samples,
// samples 0 for none.
void setGlAttributes(int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    // Acceleration is left open: software drivers have none.
}

// Whether a hidden window of this kind can be made at all.
bool canCreate(const WindowRequest& request, Uint32 flags) {
    // The probe is always hidden and destroyed at once; with SDL_WINDOW_OPENGL it tests the GL
    // attributes currently set.
    SDL_Window* probe = SDL_CreateWindow(request.title, request.x, request.y, request.width,
                                         request.height, flags | SDL_WINDOW_HIDDEN);
    if (probe == nullptr) {
        return false;
    }
    SDL_DestroyWindow(probe);
    return true;
}

// Matches whole space-separated tokens only: a null list, as when no context is current, gives
// false.
bool hasToken(const char* list, const char* name) {
    if (list == nullptr) {
        return false;
    }
    const size_t length = std::strlen(name);
    for (const char* p = std::strstr(list, name); p != nullptr; p = std::strstr(p + 1, name)) {
        // In "GL_ARB_framebuffer_object_x GL_ARB_framebuffer_object" the first hit is followed by
        // '_' and skipped; the search resumes at p + 1 and the second hit, after a space and
        // before '\0', matches.
        if ((p == list || p[-1] == ' ') && (p[length] == '\0' || p[length] == ' ')) {
            return true;
        }
    }
    return false;
}

bool resolveFramebufferCalls(FramebufferCalls& f) {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // atoi reads the leading major number: "3.1 ..." gives 3 and counts as core, "2.1 ..." gives 2
    // and then needs the extension; a null version counts as not core.
    const bool core = version != nullptr && std::atoi(version) >= 3;
    if (!core && !hasToken(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)),
                           "GL_ARB_framebuffer_object")) {
        return false;
    }
    return findFramebufferCalls(f, [](const char* name) { return SDL_GL_GetProcAddress(name); });
}

bool translateEvent(const SDL_Event& e, WindowEvent& event) {
    // Cleared first so no field of an earlier event leaks into this one; false tells the caller to
    // skip the event.
    event = WindowEvent{};
    switch (e.type) {
        case SDL_QUIT:
            event.kind = WindowEventKind::closeRequested;
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    event.kind = WindowEventKind::closeRequested;
                    return true;
                case SDL_WINDOWEVENT_MINIMIZED:
                    event.kind = WindowEventKind::minimised;
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    event.kind = WindowEventKind::restored;
                    return true;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    event.kind = WindowEventKind::resized;
                    event.width = e.window.data1;
                    event.height = e.window.data2;
                    return true;
                default:
                    return false;
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            event.kind = e.type == SDL_KEYDOWN ? WindowEventKind::keyDown : WindowEventKind::keyUp;
            event.key = virtualKeyFor(e.key.keysym.sym);
            // Keys with no virtual key (0) are dropped.
            return event.key != 0;
        case SDL_MOUSEBUTTONDOWN:
            event.kind = WindowEventKind::middleButton;
            // Only the middle button is reported; the wheel event carries no amount.
            return e.button.button == SDL_BUTTON_MIDDLE;
        case SDL_MOUSEWHEEL:
            event.kind = WindowEventKind::wheel;
            return true;
        default:
            return false;
    }
}

// Calling it again once open does nothing; a refused driver shuts video down again, so a later
// call tries afresh.
bool sdlOpenDisplay(void*) {
    SdlState& state = sdlState();
    if (state.videoOpen) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    // These drivers show nothing a person could answer.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
        std::strcmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The message is read back through the record's lastError, which returns SDL_GetError.
        SDL_SetError("no display to show a window on (only SDL's %s video driver)",
                     driver != nullptr ? driver : "no");
        return false;
    }
    state.videoOpen = true;
    return true;
}

int sdlDisplayModeCount(void*) {
    // Display 0 only; an error count below zero becomes 0, so a loop over modes runs no times.
    const int count = SDL_GetNumDisplayModes(0);
    return count < 0 ? 0 : count;
}

DisplaySize sdlDisplayMode(void*, int index) {
    SDL_DisplayMode mode{};
    // A bad index gives the zero DisplaySize.
    if (SDL_GetDisplayMode(0, index, &mode) != 0) {
        return DisplaySize{};
    }
    return DisplaySize{mode.w, mode.h};
}

DisplaySize sdlDesktopSize(void*) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        return DisplaySize{};
    }
    return DisplaySize{mode.w, mode.h};
}

// E.g. 1000x700 when SDL's closest mode is 1024x768 gives false.
bool sdlOffersExactMode(void*, DisplaySize size) {
    SDL_DisplayMode wanted{SDL_PIXELFORMAT_RGB888, size.width, size.height, 0, nullptr};
    SDL_DisplayMode closest{};
    // SDL takes the closest mode without complaint; only an exact one will do.
    return SDL_GetClosestDisplayMode(0, &wanted, &closest) != nullptr && closest.w == size.width &&
           closest.h == size.height;
}

int sdlRunDialog(void*, const DialogTemplate& dialog, DialogState& state) {
    return runImGuiDialog(dialog, state);
}

WindowOpenResult sdlOpenWindow(void*, const WindowRequest& request) {
    SdlState& state = sdlState();
    // The GL library is loaded once; destroyWindow unloads it and clears the flag, so the next
    // window loads it again.
    if (!state.glLibraryLoaded) {
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            return WindowOpenResult::noGlLibrary;
        }
        state.glLibraryLoaded = true;
    }
    setGlAttributes(request.samples);
    // Created hidden; showWindow shows and raises it later.
    state.window = SDL_CreateWindow(request.title, request.x, request.y, request.width,
                                    request.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (state.window == nullptr) {
        // Find out what was missing, as a probe window would.
        WindowOpenResult result = WindowOpenResult::failed;
        // Probes run without multisampling: if a GL window works then, the samples were the
        // trouble (noMultisampleVisual); if only a plain window works, GL has no visual
        // (noVisual); otherwise failed.
        setGlAttributes(0);
        if (request.samples > 0 && canCreate(request, SDL_WINDOW_OPENGL)) {
            result = WindowOpenResult::noMultisampleVisual;
        } else if (canCreate(request, 0)) {
            result = WindowOpenResult::noVisual;
        }
        return result;
    }
    if (request.fullscreen) {
        SDL_DisplayMode wanted{SDL_PIXELFORMAT_RGB888, request.width, request.height, 0, nullptr};
        SDL_DisplayMode mode{};
        // Takes the closest mode, not an exact one; offersExactMode tells the caller beforehand
        // whether the size exists as is.
        if (SDL_GetClosestDisplayMode(0, &wanted, &mode) == nullptr ||
            SDL_SetWindowDisplayMode(state.window, &mode) != 0 ||
            SDL_SetWindowFullscreen(state.window, SDL_WINDOW_FULLSCREEN) != 0) {
            return WindowOpenResult::failed;
        }
        // Lets restoreDesktopMode and the process exit put the desktop mode back.
        state.modeChanged = true;
    }
    return WindowOpenResult::opened;
}

bool sdlCreateContext(void*) {
    SdlState& state = sdlState();
    // Needs the window from openWindow; null on failure.
    state.context = SDL_GL_CreateContext(state.window);
    return state.context != nullptr;
}

bool sdlMakeContextCurrent(void*) {
    SdlState& state = sdlState();
    return SDL_GL_MakeCurrent(state.window, state.context) == 0;
}

const char* sdlContextExtensions(void*) {
    return reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
}

void sdlShowWindow(void*) {
    SdlState& state = sdlState();
    SDL_ShowWindow(state.window);
    SDL_RaiseWindow(state.window);
}

void sdlShowCursor(void*, bool shown) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void sdlInhibitScreenSaver(void*) {
    SDL_DisableScreenSaver();
}

bool sdlReleaseContext(void*) {
    SdlState& state = sdlState();
    if (state.context == nullptr) {
        return true;
    }
    // The result reports only whether unbinding worked; the contexts are deleted either way,
    // shared and loader ones before the main context.
    const bool released = SDL_GL_MakeCurrent(state.window, nullptr) == 0;
    for (SDL_GLContext shared : state.sharedContexts) {
        SDL_GL_DeleteContext(shared);
    }
    state.sharedContexts.clear();
    SDL_GL_DeleteContext(state.context);
    state.context = nullptr;
    return released;
}

void sdlDestroyWindow(void*) {
    SdlState& state = sdlState();
    if (state.window != nullptr) {
        SDL_DestroyWindow(state.window);
        state.window = nullptr;
    }
    // The flag is cleared even when the window was already gone, so no later restore touches a
    // freed window.
    state.modeChanged = false;
    if (state.glLibraryLoaded) {
        SDL_GL_UnloadLibrary();
        state.glLibraryLoaded = false;
    }
}

void sdlRestoreDesktopMode(void*) {
    SdlState& state = sdlState();
    if (state.window != nullptr && state.modeChanged) {
        SDL_SetWindowFullscreen(state.window, 0);
        state.modeChanged = false;
    }
}

bool sdlNextEvent(void*, WindowEvent& event) {
    SDL_Event e;
    // Drains the queue until an event translates; those that don't are dropped, and false means
    // the queue is empty.
    while (SDL_PollEvent(&e)) {
        if (translateEvent(e, event)) {
            return true;
        }
    }
    return false;
}

void sdlSwapBuffers(void*) {
    if (sdlState().window != nullptr) {
        SDL_GL_SwapWindow(sdlState().window);
    }
}

bool sdlSetSwapInterval(void*, int interval) {
    return SDL_GL_SetSwapInterval(interval) == 0;
}

void* sdlCurrentWindow(void*) {
    return SDL_GL_GetCurrentWindow();
}

void* sdlCurrentContext(void*) {
    return SDL_GL_GetCurrentContext();
}

void* sdlCreateSharedContext(void*, void* window) {
    SDL_Window* sdlWindow = static_cast<SDL_Window*>(window);
    // Creating a context makes it current, so the earlier one is made current again on the given
    // window afterwards.
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext shared = SDL_GL_CreateContext(sdlWindow);
    // Reset so later contexts, including the loader's, share nothing.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(sdlWindow, current);
    if (shared != nullptr) {
        // Kept so releaseContext deletes it; a failed creation returns null and is not recorded.
        sdlState().sharedContexts.push_back(shared);
    }
    return shared;
}

bool sdlMakeCurrent(void*, void* window, void* context) {
    return SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window),
                              static_cast<SDL_GLContext>(context)) == 0;
}

// A context sharing nothing with the window's: the driver works on textures
// one at a time within a share group.
void* sdlCreateLoaderContext(void*) {
    SdlState& state = sdlState();
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    // Needs both the window and a current context; without either it returns null.
    if (state.window == nullptr || current == nullptr) {
        return nullptr;
    }
    // Set explicitly so a sharing flag left set elsewhere cannot make the loader share.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GLContext loader = SDL_GL_CreateContext(state.window);
    SDL_GL_MakeCurrent(state.window, current);
    if (loader != nullptr) {
        state.sharedContexts.push_back(loader);  // deleted with the window's context
    }
    return loader;
}

// The show's window with the loader's context: a window may be current on
// several threads at once (where the system says no, the thread goes without).
// Letting go ends the loading thread's use of SDL: what SDL keeps per thread
// (its current context, its last error) would otherwise outlive the thread,
// which SDL did not start and so does not clean up after.
bool sdlMakeLoaderCurrent(void*, void* context) {
    // A null context unbinds the thread; the result is taken before the thread's SDL data is
    // cleaned up.
    const bool made =
        SDL_GL_MakeCurrent(sdlState().window, static_cast<SDL_GLContext>(context)) == 0;
    if (context == nullptr) {
        SDL_TLSCleanup();
    }
    return made;
}

bool sdlHasFramebufferObjects(void*) {
    // Only a yes/no probe: the resolved calls are thrown away.
    FramebufferCalls functions;
    return resolveFramebufferCalls(functions);
}

OffscreenTarget sdlCreateFramebuffer(void*, int width, int height, int samples) {
    OffscreenTarget target;
    FramebufferCalls f;
    // Bad sizes, no framebuffer-object support, or too many samples return the default target and
    // create no GL objects.
    if (width <= 0 || height <= 0 || !resolveFramebufferCalls(f)) {
        return target;
    }
    if (samples > 0) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // E.g. samples 8 where GL_MAX_SAMPLES is 4 returns at once.
        if (maxSamples < samples) {
            return target;
        }
    }
    GLuint framebuffer = 0;
    GLuint renderbuffers[2] = {0, 0};
    f.genFramebuffers(1, &framebuffer);
    f.genRenderbuffers(2, renderbuffers);
    f.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    f.bindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
    // samples 0 goes through the same call and gives single-sample storage.
    f.renderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    f.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              renderbuffers[0]);
    f.bindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
    // The second renderbuffer holds depth and stencil together, matching the window's 24-bit depth
    // and 8-bit stencil.
    f.renderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    f.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              renderbuffers[1]);
    f.bindRenderbuffer(GL_RENDERBUFFER, 0);
    target.complete = f.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Rebinding 0 leaves the window's own framebuffer bound after the call.
    f.bindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!target.complete) {
        // An incomplete target frees what was made, so only complete targets hold GL names.
        f.deleteFramebuffers(1, &framebuffer);
        f.deleteRenderbuffers(2, renderbuffers);
        return target;
    }
    target.framebuffer = framebuffer;
    target.samples = samples;
    return target;
}

}  // namespace

// Each field points at one function above; lastError returns SDL_GetError, so messages from
// sdlOpenDisplay and SDL's own failures reach the caller.
WindowSystem sdlWindowSystem() {
    WindowSystem windows;
    windows.openDisplay = sdlOpenDisplay;
    windows.lastError = [](void*) { return SDL_GetError(); };
    windows.displayModeCount = sdlDisplayModeCount;
    windows.displayMode = sdlDisplayMode;
    windows.desktopSize = sdlDesktopSize;
    windows.offersExactMode = sdlOffersExactMode;
    windows.runDialog = sdlRunDialog;
    windows.openWindow = sdlOpenWindow;
    windows.createContext = sdlCreateContext;
    windows.makeContextCurrent = sdlMakeContextCurrent;
    windows.contextExtensions = sdlContextExtensions;
    windows.showWindow = sdlShowWindow;
    windows.showCursor = sdlShowCursor;
    windows.inhibitScreenSaver = sdlInhibitScreenSaver;
    windows.releaseContext = sdlReleaseContext;
    windows.destroyWindow = sdlDestroyWindow;
    windows.restoreDesktopMode = sdlRestoreDesktopMode;
    windows.nextEvent = sdlNextEvent;
    windows.swapBuffers = sdlSwapBuffers;
    windows.setSwapInterval = sdlSetSwapInterval;
    windows.currentWindow = sdlCurrentWindow;
    windows.currentContext = sdlCurrentContext;
    windows.createSharedContext = sdlCreateSharedContext;
    windows.makeCurrent = sdlMakeCurrent;
    windows.createLoaderContext = sdlCreateLoaderContext;
    windows.makeLoaderCurrent = sdlMakeLoaderCurrent;
    windows.hasFramebufferObjects = sdlHasFramebufferObjects;
    windows.createFramebuffer = sdlCreateFramebuffer;
    return windows;
}
