#include "backend/VO/RuleVO.h"

namespace backend::VO {

const FieldTable<RuleVO>& RuleVO::fields() {
    static const FieldTable<RuleVO> table = [] {
        FieldTable<RuleVO> t;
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
