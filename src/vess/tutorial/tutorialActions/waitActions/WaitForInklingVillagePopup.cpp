/*
 * Ends the step on the popup-added event of the global event manager, without asking which popup
 * it was. startStep() only subscribes, so a popup that was added earlier does not count.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForInklingVillagePopup.h"

#include <string>

#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/events/PopupEvent.h"

namespace vess::tutorial::tutorialActions::waitActions {

void WaitForInklingVillagePopup::startStep() {
    listener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        std::string(r51core::popups::PopupEvent::POPUP_ADDED_TO_STAGE),
        [this](platform::Event& event) { onEvent(event); });
}

void WaitForInklingVillagePopup::onEvent(platform::Event& /*event*/) {
    endStep();
}

void WaitForInklingVillagePopup::onReset(platform::Event* event) {
    // Released first, so a popup added during or after the base reset cannot end the step again.
    listener_.reset();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
