#include <SDL.h>

#include <cstdio>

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

void showBox(void*, const char* text, const char* caption, MessageIcon icon) {
    writeToStandardError(text, caption);
    SDL_ShowSimpleMessageBox(boxFlags(icon), caption, text, nullptr);
}

bool askBox(void*, const char* text, const char* caption, MessageIcon icon) {
    writeToStandardError(text, caption);
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
    };
    const SDL_MessageBoxData box = {boxFlags(icon), nullptr, caption, text, 2, buttons, nullptr};
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        return false;
    }
    return pressed == 1;
}

}  // namespace

MessageBoxes sdlMessageBoxes() {
    return MessageBoxes{nullptr, showBox, askBox};
}
