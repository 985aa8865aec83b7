/*
 * Sets the visited flag to false, despite what the class name suggests, and ends the step at once.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/SetVisitedDavaveFlagAction.h"

#include "vess/managers/DavaveIslandManager.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void SetVisitedDavaveFlagAction::startStep() {
    managers::DavaveIslandManager::instance().setVisitedDavave(false);
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
