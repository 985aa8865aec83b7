#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "pause_doober": a flying reward of the item "name" stops, glowing, at the end of its first leg.
class PauseDooberAnimation : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit PauseDooberAnimation(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
