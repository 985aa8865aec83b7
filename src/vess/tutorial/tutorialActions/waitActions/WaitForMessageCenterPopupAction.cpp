/*
 * Looks for a staged page holder once at the start and again whenever a popup is shown, and ends
 * the step when one is found.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForMessageCenterPopupAction.h"

#include <string>

#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/events/PopupEvent.h"
#include "vess/tutorial/tutorialActions/waitActions/FullScreenPage.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"

namespace vess::tutorial::tutorialActions::waitActions {

void WaitForMessageCenterPopupAction::startStep() {
    // Checked before subscribing, because a holder that is already up may have had its shown event
    // and would not announce itself again.
    if (FullScreenPage::stagedHolder(true)) {
        endStep();
        return;
    }
    listener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        std::string(r51core::popups::PopupEvent::POPUP_SHOWN), [this](platform::Event&) { check(); });
}

void WaitForMessageCenterPopupAction::check() {
    // The event tells of any popup, so the holder is looked up anew; without one the listener
    // stays for the next popup.
    if (FullScreenPage::stagedHolder(true)) {
        endStep();
    }
}

void WaitForMessageCenterPopupAction::onReset(platform::Event* event) {
    listener_.reset();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
