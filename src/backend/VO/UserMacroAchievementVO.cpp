/*
 * Lists the two stored fields of an achievement group and resolves its key to the static
 * definition, so the record needs no copy of that definition.
 */
#include "backend/VO/UserMacroAchievementVO.h"

#include "backend/VO/MacroAchievementLookup.h"
#include "backend/VO/MacroAchievementTypeVO.h"

namespace backend::VO {

const platform::amf::RecordFields<UserMacroAchievementVO>& UserMacroAchievementVO::fields() {
    static const platform::amf::RecordFields<UserMacroAchievementVO> table = [] {
        platform::amf::RecordFields<UserMacroAchievementVO> t;
        t.add("macro_achievement_type_key", &UserMacroAchievementVO::macro_achievement_type_key);
        t.add("status", &UserMacroAchievementVO::status);
        return t;
    }();
    return table;
}

// The lookup runs on each call and the result is not kept here. A null key is looked up as "".
std::shared_ptr<MacroAchievementTypeVO> UserMacroAchievementVO::getStaticAchievementData() const {
    return MacroAchievementLookup::getMacroAchievementTypeVOByKey(textOf(macro_achievement_type_key));
}

} // namespace backend::VO
