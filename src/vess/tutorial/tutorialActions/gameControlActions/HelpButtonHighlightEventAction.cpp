/*
 * Dispatches the help-button highlight event through the global event manager, not the tutorial's
 * own, and ends the step in the same call without waiting for an answer.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/HelpButtonHighlightEventAction.h"

#include "r51core/managers/GlobalEventManager.h"
#include "vess/events/TutorialEvent.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void HelpButtonHighlightEventAction::startStep() {
    platform::Event event{std::string(events::TutorialEvent::SHOW_HELP_BUTTON_HIGHLIGHT)};
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
