/*
 * Ties the craft list and the explicit type text to their wire names, in a table built on the
 * first call of `fields()`.
 */
#include "backend/VO/StructureMetaVO.h"

namespace backend::VO {

const platform::amf::RecordFields<StructureMetaVO>& StructureMetaVO::fields() {
    static const platform::amf::RecordFields<StructureMetaVO> table = [] {
        platform::amf::RecordFields<StructureMetaVO> t;
        t.add("intermediateCraftVOList", &StructureMetaVO::intermediateCraftVOList);
        t.add("_explicitType", &StructureMetaVO::_explicitType);
        return t;
    }();
    return table;
}

} // namespace backend::VO
