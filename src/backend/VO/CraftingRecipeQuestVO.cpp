#include "backend/VO/CraftingRecipeQuestVO.h"

namespace backend::VO {

const FieldTable<CraftingRecipeQuestVO>& CraftingRecipeQuestVO::fields() {
    static const FieldTable<CraftingRecipeQuestVO> table = [] {
        FieldTable<CraftingRecipeQuestVO> t;
        CraftingRecipeBaseVO::appendFields(t);
        t.add("crafter_displaying_recipe", &CraftingRecipeQuestVO::crafter_displaying_recipe);
        return t;
    }();
    return table;
}

} // namespace backend::VO
