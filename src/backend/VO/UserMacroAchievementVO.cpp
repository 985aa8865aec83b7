#include "backend/VO/UserMacroAchievementVO.h"

namespace backend::VO {

const FieldTable<UserMacroAchievementVO>& UserMacroAchievementVO::fields() {
    static const FieldTable<UserMacroAchievementVO> table = [] {
        FieldTable<UserMacroAchievementVO> t;
        t.add("macro_achievement_type_key", &UserMacroAchievementVO::macro_achievement_type_key);
        t.add("status", &UserMacroAchievementVO::status);
        return t;
    }();
    return table;
}

} // namespace backend::VO
