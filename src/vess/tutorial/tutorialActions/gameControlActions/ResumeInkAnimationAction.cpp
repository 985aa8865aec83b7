/*
 * Dispatches the resume event for the ink animation on the tutorial manager and ends the step at
 * once, so the next step need not wait for the animation.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/ResumeInkAnimationAction.h"

#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void ResumeInkAnimationAction::startStep() {
    TutorialManager::instance().dispatchEvent(
        events::TutorialEvent(std::string(events::TutorialEvent::RESUME_INK_ANIMATION)));
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
