#pragma once

#include <string>

namespace vess::achievements {

// The folders of the achievement pictures, which they share with the quests' (the catalogue
// resolves the macros).
struct AchievementIconUrlEnum {
    // A macro achievement's icon: folder + its image_url + ".jxr".
    static constexpr const char* MACRO_ACHIEVEMENT_ICON_URL = "$CATALOG$/img/quests/$UISCALE$/";
    // An achievement's icon: folder + its image_url + ".jxr".
    static constexpr const char* ACHIEVEMENT_TASK_ICON_URL = "$CATALOG$/img/quests/tasks/$UISCALE$/";

    // The macro folder + the rule quest/default_icon as it stands (it carries its own extension),
    // read again at every call.
    [[nodiscard]] static std::string default_icon();
};

} // namespace vess::achievements
