#include "backend/VO/CraftingRecipeGeneralVO.h"

namespace backend::VO {

const FieldTable<CraftingRecipeGeneralVO>& CraftingRecipeGeneralVO::fields() {
    static const FieldTable<CraftingRecipeGeneralVO> table = [] {
        FieldTable<CraftingRecipeGeneralVO> t;
        CraftingRecipeBaseVO::appendFields(t);
        return t;
    }();
    return table;
}

} // namespace backend::VO
