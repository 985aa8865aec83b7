#include "backend/VO/UserAchievementProgressVO.h"

namespace backend::VO {

const FieldTable<UserAchievementProgressVO>& UserAchievementProgressVO::fields() {
    static const FieldTable<UserAchievementProgressVO> table = [] {
        FieldTable<UserAchievementProgressVO> t;
        t.add("updatedUserAchievementVOList", &UserAchievementProgressVO::updatedUserAchievementVOList);
        t.add("completedMacroAchievementTypeKeyList",
              &UserAchievementProgressVO::completedMacroAchievementTypeKeyList);
        return t;
    }();
    return table;
}

} // namespace backend::VO
