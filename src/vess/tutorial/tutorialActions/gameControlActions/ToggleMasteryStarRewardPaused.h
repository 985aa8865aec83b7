#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "toggle_mastery_star_reward_paused": "enable" 1 holds the result tally's mastery reward at the end
// of its animation; any other value lets the tally carry on.
class ToggleMasteryStarRewardPaused : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit ToggleMasteryStarRewardPaused(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
