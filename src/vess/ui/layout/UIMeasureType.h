#pragma once

#include <cstdint>

namespace vess::ui {

// How a widget reports its size and how a layout container measures a child. There is no 5.
struct UIMeasureType {
    static constexpr std::uint32_t AUTO = 0;
    static constexpr std::uint32_t ACTUAL = 1;
    static constexpr std::uint32_t EXPLICIT = 2;
    static constexpr std::uint32_t MINIMUM = 3;
    static constexpr std::uint32_t PROCESSED = 4;
    static constexpr std::uint32_t PROXY = 6;
};

} // namespace vess::ui
