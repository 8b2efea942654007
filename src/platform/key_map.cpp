/*
 * Translates SDL key codes into the key table's virtual-key codes. Consecutive SDL ranges are
 * mapped by offset, the other known keys one by one, and anything else to 0.
 */
#include "platform/key_map.h"

#include <SDL_keycode.h>

int virtualKeyFor(int sdlKeycode) {
    // Letters are mapped by their offset from a: SDLK_c gives 'A' + 2 = 'C', the capital.
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) {
        return 'A' + (sdlKeycode - SDLK_a);
    }
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) {
        return '0' + (sdlKeycode - SDLK_0);
    }
    // F1 to F12 are consecutive in SDL: SDLK_F3 gives 0x70 + 2 = 0x72.
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12) {
        return 0x70 + (sdlKeycode - SDLK_F1);
    }
    // Keypad 1 to 9 give 0x61 to 0x69. Keypad 0 lies outside this SDL range and has its own case
    // below.
    if (sdlKeycode >= SDLK_KP_1 && sdlKeycode <= SDLK_KP_9) {
        return 0x61 + (sdlKeycode - SDLK_KP_1);
    }
    switch (sdlKeycode) {
        case SDLK_ESCAPE:
            return 0x1B;
        case SDLK_BACKSPACE:
            return 0x08;
        case SDLK_TAB:
            return 0x09;
        case SDLK_RETURN:
        // Return and keypad Enter share one code, as do the left and right variants of each
        // modifier below.
        case SDLK_KP_ENTER:
            return 0x0D;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return 0x10;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return 0x11;
        case SDLK_LALT:
        case SDLK_RALT:
            return 0x12;
        case SDLK_PAUSE:
            return 0x13;
        case SDLK_SPACE:
            return 0x20;
        case SDLK_LEFTBRACKET:
            return 0xDB;
        case SDLK_RIGHTBRACKET:
            return 0xDD;
        case SDLK_PAGEUP:
            return 0x21;
        case SDLK_PAGEDOWN:
            return 0x22;
        case SDLK_END:
            return 0x23;
        case SDLK_HOME:
            return 0x24;
        case SDLK_LEFT:
            return 0x25;
        case SDLK_UP:
            return 0x26;
        case SDLK_RIGHT:
            return 0x27;
        case SDLK_DOWN:
            return 0x28;
        case SDLK_INSERT:
            return 0x2D;
        case SDLK_DELETE:
            return 0x2E;
        case SDLK_KP_0:
            return 0x60;
        default:
            return 0;
    }
}
