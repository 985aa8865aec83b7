/*
 * Builds, once, the table that links a tuning value's id, group, key, title, value and
 * boost_transform to their wire names.
 */
#include "backend/VO/RuleVO.h"

namespace backend::VO {

const platform::amf::RecordFields<RuleVO>& RuleVO::fields() {
    static const platform::amf::RecordFields<RuleVO> table = [] {
        platform::amf::RecordFields<RuleVO> t;
        t.add("id", &RuleVO::id);
        t.add("group", &RuleVO::group);
        t.add("key", &RuleVO::key);
        t.add("title", &RuleVO::title);
        t.add("value", &RuleVO::value);
        t.add("boost_transform", &RuleVO::boost_transform);
        return t;
    }();
    return table;
}

} // namespace backend::VO
