#pragma once

namespace vess::tutorial::utils {
class TutorialStepTable;
}

namespace vess::tutorial::tutorialActions::sceneActions {

// The rows of the tutorial scene's steps ("play_scene", "post_scene_exit") and of its two waits
// ("find_object", "exit_tutorial_scene"), which sit above the scene flow they start and hand back;
// the game root adds them.
struct SceneActionRows {
    static void installStepRows(utils::TutorialStepTable& table);
    static void uninstallStepRows(utils::TutorialStepTable& table);
};

} // namespace vess::tutorial::tutorialActions::sceneActions
