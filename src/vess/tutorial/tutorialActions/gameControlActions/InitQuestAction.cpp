/*
 * Dispatches the quest-initialisation event on the tutorial manager, where its listeners must be
 * registered, then ends the step without waiting for a result.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/InitQuestAction.h"

#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void InitQuestAction::startStep() {
    TutorialManager::instance().dispatchEvent(
        events::TutorialEvent(std::string(events::TutorialEvent::INIT_QUESTS)));
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
