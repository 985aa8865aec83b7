/*
 * Ends the step on the tutorial bus's object-found event, which is handed to endStep unread. The
 * start subscribes a member function and the reset removes it.
 */
#include "vess/tutorial/tutorialActions/waitActions/FindObjectAction.h"

#include <memory>
#include <string>

#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::waitActions {

namespace {
// Built once and used for both adding and removing, so the two calls cannot name different events.
const std::string& foundType() {
    static const std::string type(TutorialManager::OBJECT_FOUND);
    return type;
}
} // namespace

void FindObjectAction::startStep() {
    TutorialManager::instance().addEventListener(
        foundType(), std::static_pointer_cast<FindObjectAction>(shared_from_this()),
        &FindObjectAction::onObjectFound);
}

void FindObjectAction::onObjectFound(platform::Event& event) {
    endStep(&event);
}

void FindObjectAction::onReset(platform::Event* event) {
    auto self = std::static_pointer_cast<FindObjectAction>(shared_from_this());
    // The removal names the same type, object and method as the subscription, as no handle was
    // kept.
    TutorialManager::instance().removeEventListener(foundType(), self, &FindObjectAction::onObjectFound);
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
