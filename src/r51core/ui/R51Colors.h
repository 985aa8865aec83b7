#pragma once

#include <cstdint>
#include <string>

namespace r51core::ui {

// The framework's palette. The display utilities draw their place-holders in the default line and
// box colours when a caller passes the sentinel 0x00FF00.
class R51Colors {
public:
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t BLACK = 0x000000;

    [[nodiscard]] static std::uint32_t defaultLineColor();
    [[nodiscard]] static std::uint32_t defaultBoxColor();
    // "#" and lower-case hexadecimal without leading zeros: 0x00FF00 gives "#ff00".
    [[nodiscard]] static std::string getColorAsString(std::uint32_t color);

protected:
    static void setDefaultLineColor(std::uint32_t c);
    static void setDefaultBoxColor(std::uint32_t c);
};

} // namespace r51core::ui
