#include "backend/VO/ABTestsVO.h"

namespace backend::VO {

const platform::amf::RecordFields<ABTestsVO>& ABTestsVO::fields() {
    static const platform::amf::RecordFields<ABTestsVO> table = [] {
        platform::amf::RecordFields<ABTestsVO> t;
        t.add("key", &ABTestsVO::key);
        t.add("abtest_name", &ABTestsVO::abtest_name);
        t.add("abtest_key", &ABTestsVO::abtest_key);
        t.add("values", &ABTestsVO::values);
        t.add("default_value", &ABTestsVO::default_value);
        t.add("multiplier_type", &ABTestsVO::multiplier_type);
        return t;
    }();
    return table;
}

} // namespace backend::VO
