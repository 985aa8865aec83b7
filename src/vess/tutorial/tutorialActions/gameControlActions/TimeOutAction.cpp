/*
 * Disables stage input, then ends the step from a one-shot timer. Both ways out, endStep and
 * onReset, enable the stage again, so input does not stay off after an interrupted wait.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/TimeOutAction.h"

#include <memory>

#include "r51core/utils/MiscUtils.h"
#include "vess/tutorial/tutorialActions/gameControlActions/StepFlags.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void TimeOutAction::startStep() {
    r51core::utils::MiscUtils::disableStage();
    const int ms = StepFlags::asInteger(_stepsVO, "time");
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    // A negative time is raised to 0; a missing or unreadable one already reads as 0.
    timer_ = platform::MainLoop::instance().callAfter(ms < 0 ? 0 : ms, [weak] {
        if (auto self = std::static_pointer_cast<TimeOutAction>(weak.lock())) {
            self->timer_ = 0;
            self->endStep();
        }
    });
}

void TimeOutAction::endStep(platform::Event* event) {
    // Input returns before the base class ends the step, so whatever that sets off finds it on.
    r51core::utils::MiscUtils::enableStage();
    TutorialBaseAction::endStep(event);
}

void TimeOutAction::onReset(platform::Event* event) {
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
        timer_ = 0;
    }
    r51core::utils::MiscUtils::enableStage();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
