#include "backend/VO/UserQuestVO.h"

namespace backend::VO {

const FieldTable<UserQuestVO>& UserQuestVO::fields() {
    static const FieldTable<UserQuestVO> table = [] {
        FieldTable<UserQuestVO> t;
        t.add("quest_type_key", &UserQuestVO::quest_type_key);
        t.add("macro_quest_type_key", &UserQuestVO::macro_quest_type_key);
        t.add("count", &UserQuestVO::count);
        t.add("status", &UserQuestVO::status);
        return t;
    }();
    return table;
}

} // namespace backend::VO
