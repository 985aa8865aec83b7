/*
 * Points the step at the player's qel_cottage building and passes the tap to that building's
 * gameplay controller before the base class handles it.
 */
#include "vess/tutorial/tutorialActions/highlightActions/QelCottageHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void QelCottageHighlightAction::setWorldObjectEntity() {
    _worldObjectEntity = playerBuilding("qel_cottage");
}

void QelCottageHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    // The building or its controller may be absent; the tap then triggers nothing on the building,
    // but the base handling below still runs.
    if (auto controller = building() ? building()->controller() : nullptr) {
        controller->performActionOnClick();
    }
    BaseWorldObjectHightlightAction::onUIClicked();
}

void QelCottageHighlightAction::endStep(platform::Event* event) {
    TutorialManager::instance().trackStepWithPlatform("click_qel-cottage", "22.5");
    BaseWorldObjectHightlightAction::endStep(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
