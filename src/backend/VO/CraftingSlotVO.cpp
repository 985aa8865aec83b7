#include "backend/VO/CraftingSlotVO.h"

namespace backend::VO {

const platform::amf::RecordFields<CraftingSlotVO>& CraftingSlotVO::fields() {
    static const platform::amf::RecordFields<CraftingSlotVO> table = [] {
        platform::amf::RecordFields<CraftingSlotVO> t;
        t.add("slot_id", &CraftingSlotVO::slot_id);
        t.add("crafting_recipe_type_key", &CraftingSlotVO::crafting_recipe_type_key);
        t.add("crafting_type_enum_key", &CraftingSlotVO::crafting_type_enum_key);
        t.add("crafting_state", &CraftingSlotVO::crafting_state);
        t.add("crafting_start_time", &CraftingSlotVO::crafting_start_time);
        t.add("city_id", &CraftingSlotVO::city_id);
        t.add("crafting_recipe_type_key_id", &CraftingSlotVO::crafting_recipe_type_key_id);
        t.add("crafting_type_enum_id", &CraftingSlotVO::crafting_type_enum_id);
        return t;
    }();
    return table;
}

} // namespace backend::VO
