/*
 * Subscribes to the tutorial manager's collect event when the step starts and ends the step when
 * one arrives, reading nothing from the event itself.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForCraftingFinishAction.h"

#include <string>

#include "r51core/popups/PopupManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::waitActions {

void WaitForCraftingFinishAction::startStep() {
    listener_ =
        TutorialManager::instance().addEventListener(std::string(events::TutorialEvent::COLLECT_CRAFT),
                                                     [this](platform::Event& event) { onEvent(event); });
}

void WaitForCraftingFinishAction::onEvent(platform::Event& /*event*/) {
    // Popups are killed before endStep(), since a kill made after it could also hit a popup that
    // the next step has just put up.
    r51core::popups::PopupManager::instance().killActivePopups();
    endStep();
}

void WaitForCraftingFinishAction::onReset(platform::Event* event) {
    listener_.reset();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
