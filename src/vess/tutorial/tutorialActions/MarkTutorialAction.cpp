/*
 * Calls the manager's save before ending the step, so whatever follows finds it already requested.
 */
#include "vess/tutorial/tutorialActions/MarkTutorialAction.h"

#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions {

void MarkTutorialAction::startStep() {
    TutorialManager::instance().saveTutorial();
    endStep();
}

} // namespace vess::tutorial::tutorialActions
