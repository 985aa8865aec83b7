#pragma once

#include <utility>

#include "platform/core/MainLoop.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "pause_hog_play": the scene's input handler in tutorial mode (taps find nothing) for "time"
// milliseconds; the end takes the handler current then out of it. A tutorials reset does so at
// once and cancels the timer, so that it cannot end a step of the next run.
class PauseHogAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit PauseHogAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void endStep(platform::Event* event = nullptr) override;
    void onReset(platform::Event* event) override;

private:
    static void setHandlerTutorialMode(bool on);

    platform::MainLoop::TaskId timer_ = 0;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
