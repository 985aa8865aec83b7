#pragma once

#include <utility>

#include "platform/core/Event.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::sceneActions {

// "play_scene": starts the tutorial's scene, the one the launch parameter `tutorialScene` names,
// else the one of the rule tutorial/"tutorial_scene"; ends once play begins ("scene_ready"). A
// scene that neither names, or one whose art fails, is given up: the tutorial goes on with the
// normal scene manager.
class PlaySceneAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit PlaySceneAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onSceneReady(platform::Event& event);
};

} // namespace vess::tutorial::tutorialActions::sceneActions
