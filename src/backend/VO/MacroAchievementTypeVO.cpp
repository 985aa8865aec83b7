/*
 * Lists the wire fields of an achievement group and looks up its title by key.
 */
#include "backend/VO/MacroAchievementTypeVO.h"

#include "backend/VO/TextLookup.h"

namespace backend::VO {

// The achievements list has no entry: the wire brings the member keys as text, and the resolved
// records are attached afterwards.
const platform::amf::RecordFields<MacroAchievementTypeVO>& MacroAchievementTypeVO::fields() {
    static const platform::amf::RecordFields<MacroAchievementTypeVO> table = [] {
        platform::amf::RecordFields<MacroAchievementTypeVO> t;
        t.add("id", &MacroAchievementTypeVO::id);
        t.add("key", &MacroAchievementTypeVO::key);
        t.add("image_url", &MacroAchievementTypeVO::image_url);
        t.add("achievement_type_keys", &MacroAchievementTypeVO::achievement_type_keys);
        t.add("achievement_prereq_keys", &MacroAchievementTypeVO::achievement_prereq_keys);
        t.add("sort", &MacroAchievementTypeVO::sort);
        return t;
    }();
    return table;
}

// Searches the macro_achievement_type group, so an achievement with the same key in another group
// does not supply this title.
std::string MacroAchievementTypeVO::title() const {
    return TextLookup::getTitleFromKeyAndGroup(textOf(key), std::string(GROUP));
}

} // namespace backend::VO
