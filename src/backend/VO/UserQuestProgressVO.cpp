/*
 * Ties the four lists of a quest update to their wire names, in one table built on first use.
 */
#include "backend/VO/UserQuestProgressVO.h"

namespace backend::VO {

const platform::amf::RecordFields<UserQuestProgressVO>& UserQuestProgressVO::fields() {
    static const platform::amf::RecordFields<UserQuestProgressVO> table = [] {
        platform::amf::RecordFields<UserQuestProgressVO> t;
        // This list carries quest records; the three after it carry plain text keys of quest
        // lines, so they need no nested decoding.
        t.add("updatedUserQuestVOList", &UserQuestProgressVO::updatedUserQuestVOList);
        t.add("completedMacroQuestTypeKeyList", &UserQuestProgressVO::completedMacroQuestTypeKeyList);
        t.add("unlockedMacroQuestTypeKeyList", &UserQuestProgressVO::unlockedMacroQuestTypeKeyList);
        t.add("redeemedMacroQuestTypeKeyList", &UserQuestProgressVO::redeemedMacroQuestTypeKeyList);
        return t;
    }();
    return table;
}

} // namespace backend::VO
