/*
 * Joins the macro quest icon folder and the rule's file name; `QuestIconImage` checks that name
 * before loading.
 */
#include "vess/quests/ui/icons/QuestIconUrlEnum.h"

#include "vess/managers/RuleManager.h"

namespace vess::quests::ui::icons {

std::string QuestIconUrlEnum::default_icon() {
    return std::string(MACRO_QUEST_ICON_URL) + vess::managers::RuleManager::instance().getDefaultQuestIcon();
}

} // namespace vess::quests::ui::icons
