#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

#include <memory>
#include <string>

#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions {

namespace {
const std::string& resetType() {
    static const std::string type(events::TutorialEvent::TUTORIALS_RESET_EVENT);
    return type;
}
} // namespace

void TutorialBaseAction::begin() {
    // The registration holds the action, so it outlives every callback it arms.
    TutorialManager::instance().addEventListener(resetType(), shared_from_this(),
                                                 &TutorialBaseAction::onResetEvent);
    listening_ = true;
    run_ = TutorialManager::instance().stepActionBegan(shared_from_this());
    startStep();
}

void TutorialBaseAction::endStep(platform::Event* event) {
    // Dropping the reset registration may drop the last hold on this action.
    auto self = shared_from_this();
    onReset(event);
    auto& manager = TutorialManager::instance();
    if (run_ != 0 && !manager.isCurrentRun(run_)) {
        return;
    }
    manager.dispatchEvent(events::TutorialEvent::stepCompleted(stepNum));
}

std::function<void()> TutorialBaseAction::endStepCallback() {
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    // Once: a second call would complete whatever step is current by then.
    auto called = std::make_shared<bool>(false);
    return [weak, called] {
        if (*called) {
            return;
        }
        *called = true;
        if (auto self = weak.lock()) {
            self->endStep();
        }
    };
}

void TutorialBaseAction::onReset(platform::Event* /*event*/) {
    if (!listening_) {
        return;
    }
    listening_ = false;
    // The registration may be the last hold on this action; keep it for the rest of the call.
    auto self = shared_from_this();
    TutorialManager::instance().removeEventListener(resetType(), shared_from_this(),
                                                    &TutorialBaseAction::onResetEvent);
}

} // namespace vess::tutorial::tutorialActions
