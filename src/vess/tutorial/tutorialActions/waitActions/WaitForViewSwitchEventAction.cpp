/*
 * Subscribes to the switched-view event on the global GPU event manager when the step starts and
 * ends the step when it arrives, ignoring what it carries.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForViewSwitchEventAction.h"

#include <string>

#include "r51core/managers/GlobalGpuEventManager.h"
#include "vess/events/WorldEvents.h"

namespace vess::tutorial::tutorialActions::waitActions {

void WaitForViewSwitchEventAction::startStep() {
    listener_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
        std::string(events::WorldEvents::SWITCHED_VIEW), [this](platform::Event& event) { onEvent(event); });
}

void WaitForViewSwitchEventAction::onEvent(platform::Event& /*event*/) {
    endStep();
}

void WaitForViewSwitchEventAction::onReset(platform::Event* event) {
    // Unsubscribes before the base reset, so a view switch during it cannot end the step.
    listener_.reset();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
