#include "backend/VO/CraftMetaVO.h"

namespace backend::VO {

const platform::amf::RecordFields<CraftMetaVO>& CraftMetaVO::fields() {
    static const platform::amf::RecordFields<CraftMetaVO> table = [] {
        platform::amf::RecordFields<CraftMetaVO> t;
        t.add("intermediateCraftVOList", &CraftMetaVO::intermediateCraftVOList);
        t.add("_explicitType", &CraftMetaVO::_explicitType);
        return t;
    }();
    return table;
}

} // namespace backend::VO
