#include "backend/VO/UserMacroQuestVO.h"

namespace backend::VO {

const platform::amf::RecordFields<UserMacroQuestVO>& UserMacroQuestVO::fields() {
    static const platform::amf::RecordFields<UserMacroQuestVO> table = [] {
        platform::amf::RecordFields<UserMacroQuestVO> t;
        t.add("macro_quest_type_key", &UserMacroQuestVO::macro_quest_type_key);
        t.add("status", &UserMacroQuestVO::status);
        return t;
    }();
    return table;
}

} // namespace backend::VO
