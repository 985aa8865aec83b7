/*
 * Puts the scene's input handler into tutorial mode and starts a one-shot timer whose callback
 * ends the step. A nonzero timer_ means the wait is still pending, which is how onReset tells an
 * interrupted step from a finished one.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/PauseHogAction.h"

#include <memory>

#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"
#include "vess/tutorial/tutorialActions/gameControlActions/SceneParts.h"
#include "vess/tutorial/tutorialActions/gameControlActions/StepFlags.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void PauseHogAction::setHandlerTutorialMode(bool on) {
    if (auto* input = SceneParts::inputHandler()) {
        input->tutorialMode(on);
    }
}

void PauseHogAction::startStep() {
    setHandlerTutorialMode(true);
    const int ms = StepFlags::asInteger(_stepsVO, "time");
    // The weak reference lets the callback do nothing if the action is gone before the timer
    // fires.
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    timer_ = platform::MainLoop::instance().callAfter(ms < 0 ? 0 : ms, [weak] {
        if (auto self = std::static_pointer_cast<PauseHogAction>(weak.lock())) {
            // Cleared before endStep, so a reset that follows neither cancels a spent timer nor
            // switches the mode again.
            self->timer_ = 0;
            self->endStep();
        }
    });
}

void PauseHogAction::endStep(platform::Event* event) {
    setHandlerTutorialMode(false);
    TutorialBaseAction::endStep(event);
}

void PauseHogAction::onReset(platform::Event* event) {
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
        timer_ = 0;
        // Cut short: the handler leaves tutorial mode now (an end has just done so itself).
        setHandlerTutorialMode(false);
    }
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
