#pragma once

#include <cstdint>

namespace vess::crafts::datatypes {

// Where a character recipe stands in its kingdom's chain.
struct CollectionStateEnum {
    static constexpr std::uint32_t CHARACTER_LOCKED = 0;
    static constexpr std::uint32_t CHARACTER_UNLOCKED = 1;
    static constexpr std::uint32_t CHARACTER_REDEEMED = 2;
};

} // namespace vess::crafts::datatypes
