#pragma once

#include <cstdint>

#include "r51core/ui/R51Colors.h"

namespace vess::ui {

// The game's palette.
class Colors final : public r51core::ui::R51Colors {
public:
    static constexpr std::uint32_t PLACEHOLDER_BLUE = 0x0000FF;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t BLACK = 0x000000;
    static constexpr std::uint32_t WIN_GREEN = 0x4E830D;
    static constexpr std::uint32_t LOSE_RED = 0x960000;
    static constexpr std::uint32_t DARK_BLUE = 0x2D426D;
    static constexpr std::uint32_t BROWN = 0x4C2418;
    static constexpr std::uint32_t LIGHT_BROWN = 0x945837;
    static constexpr std::uint32_t CREAM = 0xF3CEB4;
    static constexpr std::uint32_t GOLDISH = 0xF5D890;
    static constexpr std::uint32_t LINE_GRAY = 0xA8A8A8;

    // White boxes and grey lines for the place-holders; the game keeps the black defaults.
    static void overrideDefaults() {
        setDefaultBoxColor(WHITE);
        setDefaultLineColor(LINE_GRAY);
    }
};

} // namespace vess::ui
