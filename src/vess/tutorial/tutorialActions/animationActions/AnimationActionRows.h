#pragma once

namespace vess::tutorial::utils {
class TutorialStepTable;
}

namespace vess::tutorial::tutorialActions::animationActions {

// The animation, clip and video steps' rows of the step runner's table, added by the game root
// above the maps, the scene and the video player they use.
class AnimationActionRows {
public:
    static void installStepRows(utils::TutorialStepTable& table);
    static void uninstallStepRows(utils::TutorialStepTable& table);
};

} // namespace vess::tutorial::tutorialActions::animationActions
