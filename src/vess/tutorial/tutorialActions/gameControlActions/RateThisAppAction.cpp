/*
 * Reports one significant event to the rate-the-app manager and ends the step at once, whatever
 * comes of it.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/RateThisAppAction.h"

#include "vess/managers/RateThisAppManager.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void RateThisAppAction::startStep() {
    managers::RateThisAppManager::instance().userDidSignificantEvent();
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
