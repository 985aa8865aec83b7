#include "backend/VO/CraftMetaVO.h"

namespace backend::VO {

const FieldTable<CraftMetaVO>& CraftMetaVO::fields() {
    static const FieldTable<CraftMetaVO> table = [] {
        FieldTable<CraftMetaVO> t;
        t.add("intermediateCraftVOList", &CraftMetaVO::intermediateCraftVOList);
        t.add("_explicitType", &CraftMetaVO::_explicitType);
        return t;
    }();
    return table;
}

} // namespace backend::VO
