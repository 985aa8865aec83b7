#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "mastery": ends when the scene result's star display starts a mastery-star reward.
class WaitForStarMasteryRewardAction : public WaitBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForStarMasteryRewardAction(datatypes::StepsVO step) : WaitBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onEvent(platform::Event& event);

    platform::ScopedListener listener_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
