#include <SDL.h>

#include <cstdio>

#include "platform/box_process_guard.h"
#include "platform/message_boxes.h"
#include "platform/sdl_state.h"

namespace {

Uint32 boxFlags(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::information:
            return SDL_MESSAGEBOX_INFORMATION;
        case MessageIcon::exclamation:
            return SDL_MESSAGEBOX_WARNING;
        case MessageIcon::stop:
            return SDL_MESSAGEBOX_ERROR;
    }
    return SDL_MESSAGEBOX_INFORMATION;
}

void writeToStandardError(const char* text, const char* caption) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
}

// A box closed by SIGTERM, SIGINT or SIGHUP: the program goes on as after
// the box, with a close request waiting for its event loop (as SDL makes of
// those signals when no box is up), so it ends the way it would then.
bool closedBySignal() {
    if (endBoxGuard() == 0) {
        return false;
    }
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        SDL_Event quit = {};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return true;
}

void showBox(void*, const char* text, const char* caption, MessageIcon icon) {
    writeToStandardError(text, caption);
    if (boxClosingSignal() != 0) {
        return;  // on the way out: no more boxes
    }
    beginBoxGuard();
    SDL_ShowSimpleMessageBox(boxFlags(icon), caption, text, nullptr);
    closedBySignal();
}

bool askBox(void*, const char* text, const char* caption, MessageIcon icon) {
    writeToStandardError(text, caption);
    if (boxClosingSignal() != 0) {
        return false;
    }
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
    };
    const SDL_MessageBoxData box = {boxFlags(icon), nullptr, caption, text, 2, buttons, nullptr};
    int pressed = 0;
    beginBoxGuard();
    const int shown = SDL_ShowMessageBox(&box, &pressed);
    // A closed box answers No, as one that cannot be shown does.
    if (closedBySignal() || shown != 0) {
        return false;
    }
    return pressed == 1;
}

}  // namespace

MessageBoxes sdlMessageBoxes() {
    return MessageBoxes{nullptr, showBox, askBox};
}
