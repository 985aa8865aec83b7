#pragma once

#include <utility>

#include "platform/core/MainLoop.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::sceneActions {

// "post_scene_exit": closes the tutorial's scene phase. Input stays off for 3000 ms; then the
// scene loader still up goes, the scene counts as played and the normal scene manager serves every
// caller again, initialised once more. A reset cancels the wait and turns input back on.
class SceneExitAction : public TutorialBaseAction {
public:
    static constexpr double WAIT_MS = 3000;

protected:
    friend class TutorialBaseAction;
    explicit SceneExitAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    platform::MainLoop::TaskId timer_ = 0;
};

} // namespace vess::tutorial::tutorialActions::sceneActions
