/*
 * Compares the item carried by each doober event of the tutorial manager with the step's
 * "action_type" and ends the step on a match.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForDooberToStartAction.h"

#include <string>

#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::waitActions {

void WaitForDooberToStartAction::startStep() {
    listener_ =
        TutorialManager::instance().addEventListener(std::string(events::TutorialEvent::DOOBER_STARTED),
                                                     [this](platform::Event& event) { onEvent(event); });
}

void WaitForDooberToStartAction::onEvent(platform::Event& event) {
    const auto* doober = dynamic_cast<const events::TutorialEvent*>(&event);
    // An event of another class, or one whose data is not a string, is compared as an empty name.
    // With an "action_type" of "form_paper", only an event carrying exactly that string goes on to
    // endStep().
    const std::string item = doober && doober->data.isString() ? doober->data.asString() : std::string();
    if (item != _stepsVO.data("action_type")) {
        return;
    }
    endStep();
}

void WaitForDooberToStartAction::onReset(platform::Event* event) {
    listener_.reset();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
