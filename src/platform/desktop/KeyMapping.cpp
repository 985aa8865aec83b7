#include "platform/desktop/KeyMapping.h"

#include <SDL2/SDL.h>

namespace platform::desktop {

std::uint32_t KeyMapping::keyCode(std::int32_t key) {
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<std::uint32_t>(48 + (key - SDLK_0));
    }
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<std::uint32_t>(65 + (key - SDLK_a));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<std::uint32_t>(112 + (key - SDLK_F1));
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return static_cast<std::uint32_t>(97 + (key - SDLK_KP_1));
    }
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return BACK;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return ENTER;
    case SDLK_TAB:
        return TAB;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_SPACE:
        return 32;
    case SDLK_LEFT:
        return 37;
    case SDLK_UP:
        return UP;
    case SDLK_RIGHT:
        return 39;
    case SDLK_DOWN:
        return DOWN;
    case SDLK_PAGEUP:
        return 33;
    case SDLK_PAGEDOWN:
        return 34;
    case SDLK_END:
        return 35;
    case SDLK_HOME:
        return 36;
    case SDLK_INSERT:
        return 45;
    case SDLK_DELETE:
        return 46;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return 17;
    case SDLK_LALT:
    case SDLK_RALT:
        return 18;
    case SDLK_KP_0:
        return 96;
    case SDLK_KP_MULTIPLY:
        return 106;
    case SDLK_KP_PLUS:
        return 107;
    case SDLK_KP_MINUS:
        return 109;
    case SDLK_KP_PERIOD:
        return 110;
    case SDLK_KP_DIVIDE:
        return 111;
    case SDLK_SEMICOLON:
        return 186;
    case SDLK_EQUALS:
        return 187;
    case SDLK_COMMA:
        return 188;
    case SDLK_MINUS:
        return 189;
    case SDLK_PERIOD:
        return 190;
    case SDLK_SLASH:
        return 191;
    case SDLK_BACKQUOTE:
        return 192;
    case SDLK_LEFTBRACKET:
        return 219;
    case SDLK_BACKSLASH:
        return 220;
    case SDLK_RIGHTBRACKET:
        return 221;
    case SDLK_QUOTE:
        return 222;
    default:
        return 0;
    }
}

std::uint32_t KeyMapping::charCode(std::int32_t key, bool shift) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<std::uint32_t>(shift ? 'A' + (key - SDLK_a) : key);
    }
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        return 13;
    }
    if (key == SDLK_TAB) {
        return 9;
    }
    if (key == SDLK_BACKSPACE) {
        return 8;
    }
    if (key >= 32 && key < 127 && !shift) {
        return static_cast<std::uint32_t>(key);
    }
    return 0;
}

} // namespace platform::desktop
