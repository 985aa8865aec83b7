#include "backend/VO/IntermediateCraftVO.h"

namespace backend::VO {

const FieldTable<IntermediateCraftVO>& IntermediateCraftVO::fields() {
    static const FieldTable<IntermediateCraftVO> table = [] {
        FieldTable<IntermediateCraftVO> t;
        t.add("slotId", &IntermediateCraftVO::slotId);
        t.add("realCash", &IntermediateCraftVO::realCash);
        t.add("_explicitType", &IntermediateCraftVO::_explicitType);
        return t;
    }();
    return table;
}

} // namespace backend::VO
