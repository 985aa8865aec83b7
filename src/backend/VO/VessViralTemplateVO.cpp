#include "backend/VO/VessViralTemplateVO.h"

namespace backend::VO {

const FieldTable<VessViralTemplateVO>& VessViralTemplateVO::fields() {
    static const FieldTable<VessViralTemplateVO> table = [] {
        FieldTable<VessViralTemplateVO> t;
        ViralTemplateVO::appendFields(t);
        return t;
    }();
    return table;
}

} // namespace backend::VO
