/*
 * Lists the two wire fields of the A/B test record, its test map and its type name, in a table
 * built on first call.
 */
#include "backend/VO/UserABTestShardVO.h"

namespace backend::VO {

const platform::amf::RecordFields<UserABTestShardVO>& UserABTestShardVO::fields() {
    static const platform::amf::RecordFields<UserABTestShardVO> table = [] {
        platform::amf::RecordFields<UserABTestShardVO> t;
        t.add("tests", &UserABTestShardVO::tests);
        t.add("_explicitType", &UserABTestShardVO::_explicitType);
        return t;
    }();
    return table;
}

} // namespace backend::VO
