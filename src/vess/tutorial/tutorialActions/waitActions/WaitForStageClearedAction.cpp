/*
 * Ends the step once the popup manager has nothing staged and nothing queued, asking at the start
 * and again each time the stage clears.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForStageClearedAction.h"

#include <string>

#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/events/PopupEvent.h"

namespace vess::tutorial::tutorialActions::waitActions {

void WaitForStageClearedAction::startStep() {
    // With no popup about there may be no clearing to wait for, so the step ends without
    // subscribing.
    if (!r51core::popups::PopupManager::instance().isPopupStagedOrQueued()) {
        endStep();
        return;
    }
    listener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        std::string(r51core::popups::PopupEvent::STAGE_CLEARED), [this](platform::Event&) { check(); });
}

// With one popup staged and one queued, the first clearing still finds the queued one and keeps
// waiting; the clearing after the second ends the step, if no more have joined.
void WaitForStageClearedAction::check() {
    // The stage clears before the queue puts its next popup up.
    if (!r51core::popups::PopupManager::instance().isPopupStagedOrQueued()) {
        endStep();
    }
}

void WaitForStageClearedAction::onReset(platform::Event* event) {
    listener_.reset();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
