#pragma once

#include <cstdint>

namespace platform::desktop {

// SDL's keys and modifiers in the runtime's terms (platform::Keyboard).
class KeyMapping {
public:
    // The key code for an SDL key symbol (SDL_Keycode), or 0 when the runtime has none. Escape is
    // the device back key.
    [[nodiscard]] static std::uint32_t keyCode(std::int32_t sdlKey);
    // The character the key types (0 for none), as the runtime's charCode.
    [[nodiscard]] static std::uint32_t charCode(std::int32_t sdlKey, bool shift);
    // Keyboard::MOD_* bits from SDL's modifier state (SDL_Keymod).
    [[nodiscard]] static unsigned modifiers(std::uint16_t sdlMod);
};

} // namespace platform::desktop
