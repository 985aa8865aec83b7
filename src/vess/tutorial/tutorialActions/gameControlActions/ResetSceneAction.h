#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "reset_scene_to_original": the scene camera back to the whole scene: a small screen (under 5
// inches tall) zooms out with its phone camera, a big one is placed as at the scene's start. The
// step ends at once; the zoom animates on.
class ResetSceneAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit ResetSceneAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
