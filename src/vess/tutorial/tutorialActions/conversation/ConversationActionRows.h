#pragma once

namespace vess::tutorial::utils {
class TutorialStepTable;
}

namespace vess::tutorial::tutorialActions::conversation {

// The conversation steps' rows of the step runner's table, and what the manager, the preload step
// and the console reach of the conversations: the hint conversation, the ink characters' preload
// and `tutorial next_line`. Added by the game root above the crafting pages and the scene they use.
class ConversationActionRows {
public:
    static void installStepRows(utils::TutorialStepTable& table);
    static void uninstallStepRows(utils::TutorialStepTable& table);
    static void installParts();
    static void uninstallParts();
};

} // namespace vess::tutorial::tutorialActions::conversation
