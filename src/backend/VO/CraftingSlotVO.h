/*
 * Holds the data of one crafting slot and tells which state it is in by comparing crafting_state
 * with the STATE constants. The class passes itself to the record base as a template argument and
 * offers its wire fields through the static fields() table.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One of the player's crafting slots.
class CraftingSlotVO : public platform::amf::AmfRecordBase<CraftingSlotVO> {
public:
    static constexpr std::string_view NAME = "CraftingSlotVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.CraftingSlotVO";
    static constexpr std::uint32_t STATE_INACTIVE = 0;
    static constexpr std::uint32_t STATE_CRAFTING = 1;
    static constexpr std::uint32_t STATE_COMPLETE = 2;

    std::int32_t slot_id = 0;
    Text crafting_recipe_type_key;
    Text crafting_type_enum_key;
    // The default 0 equals STATE_INACTIVE, so a slot whose state was never set reads as inactive.
    std::uint32_t crafting_state = 0;
    std::uint32_t crafting_start_time = 0;
    std::int32_t city_id = 0;
    std::int32_t crafting_recipe_type_key_id = 0;
    std::int32_t crafting_type_enum_id = 0;

    // These tests check for equality, so a state of 3 or more makes isInactive(), isInProgress()
    // and isComplete() all false.
    [[nodiscard]] bool isInactive() const { return crafting_state == STATE_INACTIVE; }
    [[nodiscard]] bool isInProgress() const { return crafting_state == STATE_CRAFTING; }
    [[nodiscard]] bool isComplete() const { return crafting_state == STATE_COMPLETE; }

    [[nodiscard]] static const platform::amf::RecordFields<CraftingSlotVO>& fields();
};

} // namespace backend::VO
