#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "resume_combo_meter_action": lets a held combo bar animation go on. The step runner completes the
// step; the action never ends it.
class ResumeComboMeterAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit ResumeComboMeterAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
