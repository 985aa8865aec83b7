/*
 * Builds a field table that stays empty, because appendFields adds no rows for this base record.
 */
#include "backend/VO/OutputBaseVO.h"

namespace backend::VO {

const platform::amf::RecordFields<OutputBaseVO>& OutputBaseVO::fields() {
    static const platform::amf::RecordFields<OutputBaseVO> table = [] {
        platform::amf::RecordFields<OutputBaseVO> t;
        appendFields(t);
        return t;
    }();
    return table;
}

} // namespace backend::VO
