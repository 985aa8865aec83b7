#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "exit_tutorial_scene": ends once a hidden-object scene has been left ("exit_hog" on the global
// bus, after the switch back to the island or the world).
class ExitTutoriaSceneAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit ExitTutoriaSceneAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    platform::ListenerHandle exit_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
