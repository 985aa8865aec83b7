/*
 * Ends the step on the tutorial manager's ink-drop event, whatever the event carries. Only drops
 * announced after startStep() are seen.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForInkDropAction.h"

#include <string>

#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::waitActions {

void WaitForInkDropAction::startStep() {
    listener_ = TutorialManager::instance().addEventListener(
        std::string(events::TutorialEvent::INK_DROP), [this](platform::Event& event) { onEvent(event); });
}

void WaitForInkDropAction::onEvent(platform::Event& /*event*/) {
    endStep();
}

void WaitForInkDropAction::onReset(platform::Event* event) {
    // Unsubscribed before the base reset runs, so no later drop reaches this step.
    listener_.reset();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
