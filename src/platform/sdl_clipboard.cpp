#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/clipboard.h"
#include "platform/sdl_state.h"

namespace {

// On X11 the clipboard's text lives only as long as its owner. A running
// clipboard manager keeps it when asked to (a SAVE_TARGETS conversion of
// CLIPBOARD_MANAGER): it then reads the text from SDL's window while SDL
// answers its requests, and notifies the requestor when done. The request is
// made from a connection of our own, so the notification never has to pass
// through SDL's event handling.
void handOverToClipboardManager() {
    SDL_Window* window = sdlState().window;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    // SDL's ownership of the clipboard must reach the server before our request.
    XSync(info.info.x11.display, False);
    Display* display = XOpenDisplay(DisplayString(info.info.x11.display));
    if (display == nullptr) {
        return;
    }
    const Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
    if (XGetSelectionOwner(display, manager) != None) {
        const Window requestor =
            XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        XConvertSelection(display, manager, XInternAtom(display, "SAVE_TARGETS", False),
                          XInternAtom(display, "QUILLASTRA_SAVED", False), requestor, CurrentTime);
        XFlush(display);
        const Uint64 deadline = SDL_GetTicks64() + 2000;
        bool done = false;
        while (!done && SDL_GetTicks64() < deadline) {
            SDL_PumpEvents();  // SDL hands the text to the manager here
            XEvent event;
            while (XCheckTypedWindowEvent(display, requestor, SelectionNotify, &event)) {
                done = done || event.xselection.selection == manager;
            }
            if (!done) {
                SDL_Delay(5);
            }
        }
        XDestroyWindow(display, requestor);
    }
    XCloseDisplay(display);
}

bool setText(void*, const char* text) {
    if (SDL_SetClipboardText(text) != 0) {
        return false;
    }
    handOverToClipboardManager();
    return true;
}

}  // namespace

Clipboard sdlClipboard() {
    return Clipboard{nullptr, setText};
}
