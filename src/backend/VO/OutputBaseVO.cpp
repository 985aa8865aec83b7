#include "backend/VO/OutputBaseVO.h"

namespace backend::VO {

const FieldTable<OutputBaseVO>& OutputBaseVO::fields() {
    static const FieldTable<OutputBaseVO> table = [] {
        FieldTable<OutputBaseVO> t;
        appendFields(t);
        return t;
    }();
    return table;
}

} // namespace backend::VO
