/*
 * Builds, once, the field table that pairs the event's key, type and window bounds with their wire
 * names; both bounds are signed 32-bit integers.
 */
#include "backend/VO/PromotionalEventVO.h"

namespace backend::VO {

const platform::amf::RecordFields<PromotionalEventVO>& PromotionalEventVO::fields() {
    static const platform::amf::RecordFields<PromotionalEventVO> table = [] {
        platform::amf::RecordFields<PromotionalEventVO> t;
        t.add("key", &PromotionalEventVO::key);
        t.add("type", &PromotionalEventVO::type);
        t.add("start_date", &PromotionalEventVO::start_date);
        t.add("end_date", &PromotionalEventVO::end_date);
        return t;
    }();
    return table;
}

} // namespace backend::VO
