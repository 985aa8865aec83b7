/*
 * Ties the two lists of an achievement update to their wire names, in a table that is built once
 * and shared by the records of this type.
 */
#include "backend/VO/UserAchievementProgressVO.h"

namespace backend::VO {

const platform::amf::RecordFields<UserAchievementProgressVO>& UserAchievementProgressVO::fields() {
    static const platform::amf::RecordFields<UserAchievementProgressVO> table = [] {
        platform::amf::RecordFields<UserAchievementProgressVO> t;
        t.add("updatedUserAchievementVOList", &UserAchievementProgressVO::updatedUserAchievementVOList);
        t.add("completedMacroAchievementTypeKeyList",
              &UserAchievementProgressVO::completedMacroAchievementTypeKeyList);
        return t;
    }();
    return table;
}

} // namespace backend::VO
