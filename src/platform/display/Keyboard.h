/*
 * Names key codes and modifier bits as compile-time constants, with no state or behaviour. Key
 * codes and MOD_ bits are separate number spaces: SHIFT is 16 as a key, while MOD_SHIFT is 1 as a
 * flag.
 */
#pragma once

#include <cstdint>

namespace platform {

// The runtime's key codes. The desktop runtime maps SDL's keys onto these.
class Keyboard {
public:
    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t SHIFT = 16;
    static constexpr std::uint32_t CONTROL = 17;
    static constexpr std::uint32_t ALTERNATE = 18;
    static constexpr std::uint32_t CAPS_LOCK = 20;
    static constexpr std::uint32_t ESCAPE = 27;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t PAGE_UP = 33;
    static constexpr std::uint32_t PAGE_DOWN = 34;
    static constexpr std::uint32_t END = 35;
    static constexpr std::uint32_t HOME = 36;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t INSERT = 45;
    static constexpr std::uint32_t DELETE = 46;
    // The top-row digits equal the ASCII codes of '0' to '9', so the digit is the code minus 48.
    static constexpr std::uint32_t NUMBER_0 = 48;
    static constexpr std::uint32_t NUMBER_1 = 49;
    static constexpr std::uint32_t NUMBER_2 = 50;
    static constexpr std::uint32_t NUMBER_3 = 51;
    static constexpr std::uint32_t NUMBER_4 = 52;
    static constexpr std::uint32_t NUMBER_5 = 53;
    static constexpr std::uint32_t NUMBER_6 = 54;
    static constexpr std::uint32_t NUMBER_7 = 55;
    static constexpr std::uint32_t NUMBER_8 = 56;
    static constexpr std::uint32_t NUMBER_9 = 57;
    // Only the ends of the range are named; other letters follow by offset, so C is 65 + 2 = 67.
    static constexpr std::uint32_t A = 65; // letters A..Z are 65..90
    static constexpr std::uint32_t Z = 90;
    // These differ from the top-row digits, so code that accepts digits has to check both ranges.
    // Numpad 7 is 96 + 7 = 103.
    static constexpr std::uint32_t NUMPAD_0 = 96; // numpad digits are 96..105
    static constexpr std::uint32_t NUMPAD_MULTIPLY = 106;
    static constexpr std::uint32_t NUMPAD_ADD = 107;
    // Distinct from ENTER (13); a handler for both keys must test both codes.
    static constexpr std::uint32_t NUMPAD_ENTER = 108;
    static constexpr std::uint32_t NUMPAD_SUBTRACT = 109;
    static constexpr std::uint32_t NUMPAD_DECIMAL = 110;
    static constexpr std::uint32_t NUMPAD_DIVIDE = 111;
    // F5, for example, is 112 + 4 = 116.
    static constexpr std::uint32_t F1 = 112; // F1..F12 are 112..123
    static constexpr std::uint32_t F12 = 123;
    // From here the punctuation codes are not ASCII: the semicolon character is 59, its key 186.
    static constexpr std::uint32_t SEMICOLON = 186;
    static constexpr std::uint32_t EQUAL = 187;
    static constexpr std::uint32_t COMMA = 188;
    static constexpr std::uint32_t MINUS = 189;
    static constexpr std::uint32_t PERIOD = 190;
    static constexpr std::uint32_t SLASH = 191;
    static constexpr std::uint32_t BACKQUOTE = 192;
    static constexpr std::uint32_t LEFTBRACKET = 219;
    static constexpr std::uint32_t BACKSLASH = 220;
    static constexpr std::uint32_t RIGHTBRACKET = 221;
    static constexpr std::uint32_t QUOTE = 222;
    // Device keys.
    static constexpr std::uint32_t BACK = 16777238; // 0x1000016
    // 0x1000012 in hex; the device keys need more than 16 bits, so key codes must not be narrowed.
    static constexpr std::uint32_t MENU = 16777234;
    static constexpr std::uint32_t SEARCH = 16777247;

    // Modifier bits for Stage::handleKey and the pointer entry points.
    static constexpr unsigned MOD_SHIFT = 1;
    // Each modifier has its own bit, so they combine with OR and are tested with AND: Shift plus
    // Ctrl is 1 | 2 = 3.
    static constexpr unsigned MOD_CTRL = 2;
    static constexpr unsigned MOD_ALT = 4;
    static constexpr unsigned MOD_COMMAND = 8;
};

} // namespace platform
