/*
 * Dispatches the resume event on the tutorial manager with the step's "name" text as its data,
 * then ends the step without waiting for the rewards to land.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/ResumeDooberAnimation.h"

#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void ResumeDooberAnimation::startStep() {
    TutorialManager::instance().dispatchEvent(
        events::TutorialEvent(std::string(events::TutorialEvent::RESUME_DOOBER), std::nullopt,
                              platform::amf::Value(_stepsVO.data("name"))));
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
