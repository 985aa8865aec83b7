/*
 * Subscribes to the tutorial manager's mastery-star event when the step starts and ends the step
 * when that event arrives, ignoring what it carries.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForStarMasteryRewardAction.h"

#include <string>

#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::waitActions {

void WaitForStarMasteryRewardAction::startStep() {
    listener_ = TutorialManager::instance().addEventListener(
        std::string(events::TutorialEvent::MASTERY_STAR_REWARD_EVENT),
        [this](platform::Event& event) { onEvent(event); });
}

void WaitForStarMasteryRewardAction::onEvent(platform::Event& /*event*/) {
    endStep();
}

void WaitForStarMasteryRewardAction::onReset(platform::Event* event) {
    // Dropped before the base reset, so an event raised during that reset cannot reach endStep().
    listener_.reset();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
