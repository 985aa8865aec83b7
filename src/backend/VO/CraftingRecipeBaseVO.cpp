#include "backend/VO/CraftingRecipeBaseVO.h"

namespace backend::VO {

const FieldTable<CraftingRecipeBaseVO>& CraftingRecipeBaseVO::fields() {
    static const FieldTable<CraftingRecipeBaseVO> table = [] {
        FieldTable<CraftingRecipeBaseVO> t;
        appendFields(t);
        return t;
    }();
    return table;
}

} // namespace backend::VO
