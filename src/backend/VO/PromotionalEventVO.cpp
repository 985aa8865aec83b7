#include "backend/VO/PromotionalEventVO.h"

namespace backend::VO {

const FieldTable<PromotionalEventVO>& PromotionalEventVO::fields() {
    static const FieldTable<PromotionalEventVO> table = [] {
        FieldTable<PromotionalEventVO> t;
        t.add("key", &PromotionalEventVO::key);
        t.add("type", &PromotionalEventVO::type);
        t.add("start_date", &PromotionalEventVO::start_date);
        t.add("end_date", &PromotionalEventVO::end_date);
        return t;
    }();
    return table;
}

} // namespace backend::VO
