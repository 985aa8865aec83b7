#include "backend/VO/CraftingRecipeBaseVO.h"

namespace backend::VO {

const platform::amf::RecordFields<CraftingRecipeBaseVO>& CraftingRecipeBaseVO::fields() {
    static const platform::amf::RecordFields<CraftingRecipeBaseVO> table = [] {
        platform::amf::RecordFields<CraftingRecipeBaseVO> t;
        appendFields(t);
        return t;
    }();
    return table;
}

} // namespace backend::VO
