#include "backend/VO/CraftingRecipeCharacterVO.h"

namespace backend::VO {

const FieldTable<CraftingRecipeCharacterVO>& CraftingRecipeCharacterVO::fields() {
    static const FieldTable<CraftingRecipeCharacterVO> table = [] {
        FieldTable<CraftingRecipeCharacterVO> t;
        CraftingRecipeBaseVO::appendFields(t);
        t.add("character", &CraftingRecipeCharacterVO::character);
        return t;
    }();
    return table;
}

} // namespace backend::VO
