#pragma once

#include <string>

namespace vess::tutorial::ui {

// The new-user funnel lines of the tutorial's quest description, by macro quest: what a show-me
// and what the close send, and their step number. Quests outside the table send nothing.
struct TutorialQuestFunnel {
    enum class Moment { showMe, close };
    // Sends the line of `moment` for the quest, when it has one; true when one went out.
    static bool track(const std::string& macroQuestTypeKey, Moment moment);
};

} // namespace vess::tutorial::ui
