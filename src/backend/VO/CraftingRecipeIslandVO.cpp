#include "backend/VO/CraftingRecipeIslandVO.h"

namespace backend::VO {

const FieldTable<CraftingRecipeIslandVO>& CraftingRecipeIslandVO::fields() {
    static const FieldTable<CraftingRecipeIslandVO> table = [] {
        FieldTable<CraftingRecipeIslandVO> t;
        CraftingRecipeBaseVO::appendFields(t);
        t.add("island_type_key", &CraftingRecipeIslandVO::island_type_key);
        return t;
    }();
    return table;
}

} // namespace backend::VO
