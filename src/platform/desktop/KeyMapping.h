#pragma once

#include <cstdint>

namespace platform::desktop {

// The runtime's key codes (those of the mobile runtime's keyboard events), from SDL's.
class KeyMapping {
public:
    static constexpr std::uint32_t BACK = 16777238; // the device back key; Escape on desktop
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t DOWN = 40;

    // The key code for an SDL key symbol (SDL_Keycode), or 0 when the runtime has none.
    [[nodiscard]] static std::uint32_t keyCode(std::int32_t sdlKey);
    // The character the key types without modifiers (0 for none), as the runtime's charCode.
    [[nodiscard]] static std::uint32_t charCode(std::int32_t sdlKey, bool shift);
};

} // namespace platform::desktop
