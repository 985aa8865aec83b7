#include "backend/VO/CraftingRecipeIslandVO.h"

namespace backend::VO {

const platform::amf::RecordFields<CraftingRecipeIslandVO>& CraftingRecipeIslandVO::fields() {
    static const platform::amf::RecordFields<CraftingRecipeIslandVO> table = [] {
        platform::amf::RecordFields<CraftingRecipeIslandVO> t;
        CraftingRecipeBaseVO::appendFields(t);
        t.add("island_type_key", &CraftingRecipeIslandVO::island_type_key);
        return t;
    }();
    return table;
}

} // namespace backend::VO
