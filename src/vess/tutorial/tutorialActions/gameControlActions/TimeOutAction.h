#pragma once

#include <utility>

#include "platform/core/MainLoop.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "time_out": all input off for "time" milliseconds (none: until the next timer turn), then the
// step ends with input back on. A tutorials reset turns input on and cancels the timer, so that
// it cannot end a step of the next run.
class TimeOutAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit TimeOutAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void endStep(platform::Event* event = nullptr) override;
    void onReset(platform::Event* event) override;

private:
    platform::MainLoop::TaskId timer_ = 0;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
