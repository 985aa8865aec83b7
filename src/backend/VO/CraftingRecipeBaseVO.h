#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/OutputBaseVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The base of the four kinds of crafting recipe (static data). Amounts and times are held as text:
// the A/B rewrite of static data may change them by wire name before use.
class CraftingRecipeBaseVO : public platform::amf::AmfRecordBase<CraftingRecipeBaseVO, OutputBaseVO> {
public:
    static constexpr std::string_view NAME = "CraftingRecipeBaseVO";
    static constexpr std::string_view ALIAS = "";
    static constexpr std::string_view GROUP = "crafting";

    Text key;
    Text text_recipe_hint;
    Text craft_displaying_recipe;
    Text ingredients_list;
    Text start_date;
    Text end_date;
    std::int32_t unlock_level = 0;
    Text crafting_output;
    Text kingdom;
    std::int32_t order = 0;
    Text crafting_time;

    // The kingdom the recipe belongs to; a kingdom recipe answers the kingdom it unlocks.
    [[nodiscard]] virtual Text getKingdom() const { return kingdom; }
    // The value stored into it when one has been stored, else the ceiling of `crafting_time`.
    [[nodiscard]] std::int32_t crafting_time_int() const {
        return craftingTimeInt_ ? *craftingTimeInt_ : ceilOfText(crafting_time);
    }
    void crafting_time_int(std::int32_t seconds) { craftingTimeInt_ = seconds; }

    [[nodiscard]] static const platform::amf::RecordFields<CraftingRecipeBaseVO>& fields();
    // The wire fields of this record, for the tables of the records that extend it.
    template <class T> static void appendFields(platform::amf::RecordFields<T>& table) {
        OutputBaseVO::appendFields(table);
        table.add("key", &CraftingRecipeBaseVO::key);
        table.add("text_recipe_hint", &CraftingRecipeBaseVO::text_recipe_hint);
        table.add("craft_displaying_recipe", &CraftingRecipeBaseVO::craft_displaying_recipe);
        table.add("ingredients_list", &CraftingRecipeBaseVO::ingredients_list);
        table.add("start_date", &CraftingRecipeBaseVO::start_date);
        table.add("end_date", &CraftingRecipeBaseVO::end_date);
        table.add("unlock_level", &CraftingRecipeBaseVO::unlock_level);
        table.add("crafting_output", &CraftingRecipeBaseVO::crafting_output);
        table.add("kingdom", &CraftingRecipeBaseVO::kingdom);
        table.add("order", &CraftingRecipeBaseVO::order);
        table.add("crafting_time", &CraftingRecipeBaseVO::crafting_time);
    }

private:
    std::optional<std::int32_t> craftingTimeInt_;
};

} // namespace backend::VO
