#include "backend/VO/UserMacroQuestVO.h"

namespace backend::VO {

const FieldTable<UserMacroQuestVO>& UserMacroQuestVO::fields() {
    static const FieldTable<UserMacroQuestVO> table = [] {
        FieldTable<UserMacroQuestVO> t;
        t.add("macro_quest_type_key", &UserMacroQuestVO::macro_quest_type_key);
        t.add("status", &UserMacroQuestVO::status);
        return t;
    }();
    return table;
}

} // namespace backend::VO
