#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/clipboard.h"
#include "platform/sdl_state.h"

namespace {

// On X11 the clipboard's text lives only as long as its owner. A running
// clipboard manager keeps it when asked to (a SAVE_TARGETS conversion of
// CLIPBOARD_MANAGER): it then reads the text from us while we answer its
// requests, and tells us when it is done.
void handOverToClipboardManager() {
    SDL_Window* window = sdlState().window;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    Display* display = info.info.x11.display;
    const Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
    if (XGetSelectionOwner(display, manager) == None) {
        return;
    }
    const Atom saveTargets = XInternAtom(display, "SAVE_TARGETS", False);
    const Atom property = XInternAtom(display, "QUILLASTRA_SAVED", False);
    const Uint8 previous = SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    XConvertSelection(display, manager, saveTargets, property, info.info.x11.window, CurrentTime);
    XFlush(display);
    const Uint64 deadline = SDL_GetTicks64() + 2000;
    bool done = false;
    while (!done && SDL_GetTicks64() < deadline) {
        SDL_PumpEvents();  // SDL answers the manager's requests for the text here
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_SYSWMEVENT, SDL_SYSWMEVENT) > 0) {
            const XEvent& x = event.syswm.msg->msg.x11.event;
            if (x.type == SelectionNotify && x.xselection.selection == manager) {
                done = true;
            }
        }
        if (!done) {
            SDL_Delay(5);
        }
    }
    SDL_EventState(SDL_SYSWMEVENT, previous);
}

class SdlClipboard final : public Clipboard {
public:
    bool setText(const char* text) override {
        if (SDL_SetClipboardText(text) != 0) {
            return false;
        }
        handOverToClipboardManager();
        return true;
    }
};

}  // namespace

Clipboard& sdlClipboard() {
    static SdlClipboard clipboard;
    return clipboard;
}
