#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "resume_doober": every held flying reward flies on to the HUD (the name is not compared).
class ResumeDooberAnimation : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit ResumeDooberAnimation(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
