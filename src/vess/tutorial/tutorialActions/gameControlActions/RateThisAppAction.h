#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "rate_this_app": the rate-the-app hook's significant event, which has no visible effect.
class RateThisAppAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit RateThisAppAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
