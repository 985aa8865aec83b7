#pragma once

#include <string>

namespace vess::quests::ui::icons {

// The folders of the quest pictures, with the asset macros the catalogue resolves.
struct QuestIconUrlEnum {
    // A kingdom's picture in the quest book: folder + kingdom key + ".jxr".
    static constexpr const char* QUESTBOOK_ICON_URL = "$CATALOG$/img/quests/questBook/$UISCALE$/";
    // The quest overlay over world objects: folder + the macro quest's image_url + ".jxr".
    static constexpr const char* QUESTOVERLAY_ICON_URL = "$CATALOG$/img/quests/$SCALE$/";
    // A macro quest's icon: folder + its image_url + ".jxr".
    static constexpr const char* MACRO_QUEST_ICON_URL = "$CATALOG$/img/quests/$UISCALE$/";
    // A task's icon: folder + the task's image_url + ".jxr".
    static constexpr const char* QUEST_TASK_ICON_URL = "$CATALOG$/img/quests/tasks/$UISCALE$/";

    // The picture shown when a quest's own fails: the icon folder + the rule quest/default_icon as
    // it stands (it carries its own extension; a missing rule reads "null", which loads nothing).
    [[nodiscard]] static std::string default_icon();
};

} // namespace vess::quests::ui::icons
