#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "stage_cleared": ends once no popup is staged or queued, at once when none is at the start.
class WaitForStageClearedAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForStageClearedAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void check();

    platform::ScopedListener listener_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
