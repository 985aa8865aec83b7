/*
 * Pairs a quest's own key, its quest line's key, its count and its status with their wire names,
 * in a table built once.
 */
#include "backend/VO/UserQuestVO.h"

namespace backend::VO {

const platform::amf::RecordFields<UserQuestVO>& UserQuestVO::fields() {
    static const platform::amf::RecordFields<UserQuestVO> table = [] {
        platform::amf::RecordFields<UserQuestVO> t;
        t.add("quest_type_key", &UserQuestVO::quest_type_key);
        t.add("macro_quest_type_key", &UserQuestVO::macro_quest_type_key);
        t.add("count", &UserQuestVO::count);
        t.add("status", &UserQuestVO::status);
        return t;
    }();
    return table;
}

} // namespace backend::VO
