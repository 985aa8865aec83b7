/*
 * Builds the default icon path by plain joining; the folder constant already ends in a slash.
 */
#include "vess/achievements/AchievementIconUrlEnum.h"

#include "vess/managers/RuleManager.h"

namespace vess::achievements {

std::string AchievementIconUrlEnum::default_icon() {
    return std::string(MACRO_ACHIEVEMENT_ICON_URL) +
           vess::managers::RuleManager::instance().getDefaultQuestIcon();
}

} // namespace vess::achievements
