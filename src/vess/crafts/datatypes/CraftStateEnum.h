#pragma once

#include <cstdint>

namespace vess::crafts::datatypes {

// The state of a crafting slot, as the slot record's `crafting_state` holds it.
struct CraftStateEnum {
    // Never held by a slot: the answer for a recipe that no slot holds.
    static constexpr std::int32_t LOCKED = -1;
    static constexpr std::int32_t CRAFTING_STATE_INACTIVE = 0;
    static constexpr std::int32_t CRAFTING_STATE_IN_PROGRESS = 1;
    static constexpr std::int32_t CRAFTING_STATE_COMPLETED = 2;
};

} // namespace vess::crafts::datatypes
