#include "backend/VO/UserABTestShardVO.h"

namespace backend::VO {

const FieldTable<UserABTestShardVO>& UserABTestShardVO::fields() {
    static const FieldTable<UserABTestShardVO> table = [] {
        FieldTable<UserABTestShardVO> t;
        t.add("tests", &UserABTestShardVO::tests);
        t.add("_explicitType", &UserABTestShardVO::_explicitType);
        return t;
    }();
    return table;
}

} // namespace backend::VO
