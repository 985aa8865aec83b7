#include "backend/VO/CraftingRecipeCharacterVO.h"

namespace backend::VO {

const platform::amf::RecordFields<CraftingRecipeCharacterVO>& CraftingRecipeCharacterVO::fields() {
    static const platform::amf::RecordFields<CraftingRecipeCharacterVO> table = [] {
        platform::amf::RecordFields<CraftingRecipeCharacterVO> t;
        CraftingRecipeBaseVO::appendFields(t);
        t.add("character", &CraftingRecipeCharacterVO::character);
        return t;
    }();
    return table;
}

} // namespace backend::VO
