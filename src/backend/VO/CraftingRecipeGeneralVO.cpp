#include "backend/VO/CraftingRecipeGeneralVO.h"

namespace backend::VO {

const platform::amf::RecordFields<CraftingRecipeGeneralVO>& CraftingRecipeGeneralVO::fields() {
    static const platform::amf::RecordFields<CraftingRecipeGeneralVO> table = [] {
        platform::amf::RecordFields<CraftingRecipeGeneralVO> t;
        CraftingRecipeBaseVO::appendFields(t);
        return t;
    }();
    return table;
}

} // namespace backend::VO
