/*
 * Translates SDL key symbols and modifier masks into the runtime's own key codes, characters and
 * modifier bits. The three functions are pure and share no state, so they can be called in any
 * order. Key code and character are separate questions about the same key: an arrow has a code but
 * types nothing, and 0 means "none" for both.
 */
#include "platform/desktop/KeyMapping.h"

#include <SDL2/SDL.h>

#include "platform/display/Keyboard.h"

namespace platform::desktop {

// Runs of keys are mapped by their offset from the first key, which needs both SDL's symbols and
// the Keyboard constants to be consecutive there; the rest go through the switch.
std::uint32_t KeyMapping::keyCode(std::int32_t key) {
    if (key >= SDLK_0 && key <= SDLK_9) {
        return Keyboard::NUMBER_0 + static_cast<std::uint32_t>(key - SDLK_0);
    }
    if (key >= SDLK_a && key <= SDLK_z) {
        return Keyboard::A + static_cast<std::uint32_t>(key - SDLK_a);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return Keyboard::F1 + static_cast<std::uint32_t>(key - SDLK_F1);
    }
    // SDL orders the keypad 1 to 9 and then 0, so 0 can't join this range and has its own case
    // below. Keypad 3 is offset 2 and gives NUMPAD_0 + 3.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return Keyboard::NUMPAD_0 + 1 + static_cast<std::uint32_t>(key - SDLK_KP_1);
    }
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Keyboard::BACK;
    case SDLK_RETURN:
        return Keyboard::ENTER;
    case SDLK_KP_ENTER:
        return Keyboard::ENTER;
    case SDLK_TAB:
        return Keyboard::TAB;
    case SDLK_BACKSPACE:
        return Keyboard::BACKSPACE;
    case SDLK_SPACE:
        return Keyboard::SPACE;
    case SDLK_LEFT:
        return Keyboard::LEFT;
    case SDLK_UP:
        return Keyboard::UP;
    case SDLK_RIGHT:
        return Keyboard::RIGHT;
    case SDLK_DOWN:
        return Keyboard::DOWN;
    case SDLK_PAGEUP:
        return Keyboard::PAGE_UP;
    case SDLK_PAGEDOWN:
        return Keyboard::PAGE_DOWN;
    case SDLK_END:
        return Keyboard::END;
    case SDLK_HOME:
        return Keyboard::HOME;
    case SDLK_INSERT:
        return Keyboard::INSERT;
    case SDLK_DELETE:
        return Keyboard::DELETE;
    case SDLK_CAPSLOCK:
        return Keyboard::CAPS_LOCK;
    // Left and right variants of a modifier share one code, so the side is lost here.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Keyboard::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Keyboard::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return Keyboard::ALTERNATE;
    case SDLK_MENU:
        return Keyboard::MENU;
    case SDLK_KP_0:
        return Keyboard::NUMPAD_0;
    case SDLK_KP_MULTIPLY:
        return Keyboard::NUMPAD_MULTIPLY;
    case SDLK_KP_PLUS:
        return Keyboard::NUMPAD_ADD;
    case SDLK_KP_MINUS:
        return Keyboard::NUMPAD_SUBTRACT;
    case SDLK_KP_PERIOD:
        return Keyboard::NUMPAD_DECIMAL;
    case SDLK_KP_DIVIDE:
        return Keyboard::NUMPAD_DIVIDE;
    case SDLK_SEMICOLON:
        return Keyboard::SEMICOLON;
    case SDLK_EQUALS:
        return Keyboard::EQUAL;
    case SDLK_COMMA:
        return Keyboard::COMMA;
    case SDLK_MINUS:
        return Keyboard::MINUS;
    case SDLK_PERIOD:
        return Keyboard::PERIOD;
    case SDLK_SLASH:
        return Keyboard::SLASH;
    case SDLK_BACKQUOTE:
        return Keyboard::BACKQUOTE;
    case SDLK_LEFTBRACKET:
        return Keyboard::LEFTBRACKET;
    case SDLK_BACKSLASH:
        return Keyboard::BACKSLASH;
    case SDLK_RIGHTBRACKET:
        return Keyboard::RIGHTBRACKET;
    case SDLK_QUOTE:
        return Keyboard::QUOTE;
    default:
        return 0;
    }
}

// Letter symbols are lower case in SDL, so shift picks the capital: SDLK_c is offset 2 and gives
// 'A' + 2, which is 'C'.
std::uint32_t KeyMapping::charCode(std::int32_t key, bool shift) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<std::uint32_t>(shift ? 'A' + (key - SDLK_a) : key);
    }
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        return 13;
    }
    // These two symbols already equal their ASCII control codes, 9 and 8.
    if (key == SDLK_TAB || key == SDLK_BACKSPACE) {
        return static_cast<std::uint32_t>(key);
    }
    // Printable ASCII keys type themselves unshifted; shifted symbols depend on the layout and
    // arrive as text input instead.
    if (key >= 32 && key < 127 && !shift) {
        return static_cast<std::uint32_t>(key);
    }
    // Arrows, function keys and the remaining keypad keys end here, as SDL numbers them far above
    // ASCII; Escape (27) and Delete (127) fall just outside the printable range.
    return 0;
}

// Each KMOD mask covers the left and right key, so a non-zero test accepts either one. Lock states
// such as Caps Lock are dropped.
unsigned KeyMapping::modifiers(std::uint16_t mod) {
    unsigned out = 0;
    if ((mod & KMOD_SHIFT) != 0) {
        out |= Keyboard::MOD_SHIFT;
    }
    if ((mod & KMOD_CTRL) != 0) {
        out |= Keyboard::MOD_CTRL;
    }
    if ((mod & KMOD_ALT) != 0) {
        out |= Keyboard::MOD_ALT;
    }
    if ((mod & KMOD_GUI) != 0) {
        out |= Keyboard::MOD_COMMAND;
    }
    return out;
}

} // namespace platform::desktop
