#include "backend/VO/CraftingRecipeQuestVO.h"

namespace backend::VO {

const platform::amf::RecordFields<CraftingRecipeQuestVO>& CraftingRecipeQuestVO::fields() {
    static const platform::amf::RecordFields<CraftingRecipeQuestVO> table = [] {
        platform::amf::RecordFields<CraftingRecipeQuestVO> t;
        CraftingRecipeBaseVO::appendFields(t);
        t.add("crafter_displaying_recipe", &CraftingRecipeQuestVO::crafter_displaying_recipe);
        return t;
    }();
    return table;
}

} // namespace backend::VO
