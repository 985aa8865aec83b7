/*
 * Turns the step's "enable" value into a global pause or resume event for the reward animation and
 * ends in the same call; ending the step sends no resume from here, so a pause needs a second step
 * with another value.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/ToggleMasteryStarRewardPaused.h"

#include "r51core/managers/GlobalEventManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/tutorialActions/gameControlActions/StepFlags.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void ToggleMasteryStarRewardPaused::startStep() {
    const bool pause = StepFlags::asInteger(_stepsVO, "enable") == 1;
    platform::Event event(std::string(pause ? events::TutorialEvent::PAUSE_REWARD_ANIM
                                            : events::TutorialEvent::RESUME_REWARD_ANIM));
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
