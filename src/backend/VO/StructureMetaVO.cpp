#include "backend/VO/StructureMetaVO.h"

namespace backend::VO {

const FieldTable<StructureMetaVO>& StructureMetaVO::fields() {
    static const FieldTable<StructureMetaVO> table = [] {
        FieldTable<StructureMetaVO> t;
        t.add("intermediateCraftVOList", &StructureMetaVO::intermediateCraftVOList);
        t.add("_explicitType", &StructureMetaVO::_explicitType);
        return t;
    }();
    return table;
}

} // namespace backend::VO
