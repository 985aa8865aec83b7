/*
 * Pairs the five stored members of an achievement with their wire names, in a table made on the
 * first call.
 */
#include "backend/VO/UserAchievementVO.h"

namespace backend::VO {

const platform::amf::RecordFields<UserAchievementVO>& UserAchievementVO::fields() {
    static const platform::amf::RecordFields<UserAchievementVO> table = [] {
        platform::amf::RecordFields<UserAchievementVO> t;
        t.add("achievement_type_key", &UserAchievementVO::achievement_type_key);
        t.add("macro_achievement_type_key", &UserAchievementVO::macro_achievement_type_key);
        t.add("google_key", &UserAchievementVO::google_key);
        t.add("count", &UserAchievementVO::count);
        t.add("status", &UserAchievementVO::status);
        // uniqueKey() has no entry: it is computed from the two type keys on demand, so it cannot
        // disagree with them.
        return t;
    }();
    return table;
}

} // namespace backend::VO
