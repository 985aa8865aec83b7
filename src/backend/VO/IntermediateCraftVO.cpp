/*
 * Lists the wire fields of the finish-crafting request.
 */
#include "backend/VO/IntermediateCraftVO.h"

namespace backend::VO {

const platform::amf::RecordFields<IntermediateCraftVO>& IntermediateCraftVO::fields() {
    static const platform::amf::RecordFields<IntermediateCraftVO> table = [] {
        platform::amf::RecordFields<IntermediateCraftVO> t;
        t.add("slotId", &IntermediateCraftVO::slotId);
        t.add("realCash", &IntermediateCraftVO::realCash);
        // The type name is an ordinary entry here, so it travels with the slot and the price as a
        // named field.
        t.add("_explicitType", &IntermediateCraftVO::_explicitType);
        return t;
    }();
    return table;
}

} // namespace backend::VO
