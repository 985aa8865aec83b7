/*
 * Shows or hides all hub overlays from the step's "visible" flag, where any integer other than 1
 * hides them, and ends the step in the same call.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/DavaveOverlaysToggleAction.h"

#include "vess/managers/DavaveIslandManager.h"
#include "vess/tutorial/tutorialActions/gameControlActions/StepFlags.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void DavaveOverlaysToggleAction::startStep() {
    auto& hub = managers::DavaveIslandManager::instance();
    if (StepFlags::asInteger(_stepsVO, "visible") == 1) {
        hub.showAllOverlays();
    } else {
        hub.hideAllOverlays();
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
