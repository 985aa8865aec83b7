#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "toggle_tutorial_mode_on_worldhud": "enable" 1 keeps a view switch from bringing the HUD's craft
// button back; then every island of the world map applies its server state again.
class ToggleTutorialModeOnWorldHudAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit ToggleTutorialModeOnWorldHudAction(datatypes::StepsVO step)
        : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
