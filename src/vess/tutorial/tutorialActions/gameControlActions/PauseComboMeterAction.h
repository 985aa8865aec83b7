#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "pause_combo_meter_action": holds the combo bar's animation of the running scene's top HUD. The
// step runner completes the step; the action never ends it.
class PauseComboMeterAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit PauseComboMeterAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
