#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "hog_hud_click": the scene's top HUD and its children take taps ("enable" 1) or ignore them.
class HogHudClickAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit HogHudClickAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
