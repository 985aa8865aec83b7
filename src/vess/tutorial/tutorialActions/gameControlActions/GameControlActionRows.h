#pragma once

namespace vess::tutorial::utils {
class TutorialStepTable;
}

namespace vess::tutorial::tutorialActions::gameControlActions {

// The game-control steps' rows of the step runner's table: they sit above the maps, the HUD and
// the scene they switch, so the game root adds them (and takes them away again).
class GameControlActionRows {
public:
    static void installStepRows(utils::TutorialStepTable& table);
    static void uninstallStepRows(utils::TutorialStepTable& table);
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
