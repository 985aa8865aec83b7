#include "backend/VO/UserQuestProgressVO.h"

namespace backend::VO {

const FieldTable<UserQuestProgressVO>& UserQuestProgressVO::fields() {
    static const FieldTable<UserQuestProgressVO> table = [] {
        FieldTable<UserQuestProgressVO> t;
        t.add("updatedUserQuestVOList", &UserQuestProgressVO::updatedUserQuestVOList);
        t.add("completedMacroQuestTypeKeyList", &UserQuestProgressVO::completedMacroQuestTypeKeyList);
        t.add("unlockedMacroQuestTypeKeyList", &UserQuestProgressVO::unlockedMacroQuestTypeKeyList);
        t.add("redeemedMacroQuestTypeKeyList", &UserQuestProgressVO::redeemedMacroQuestTypeKeyList);
        return t;
    }();
    return table;
}

} // namespace backend::VO
