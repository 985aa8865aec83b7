#include "vess/tutorial/tutorialActions/highlightActions/SocialMeterHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void SocialMeterHighlightAction::setWorldObjectEntity() {
    _worldObjectEntity = playerBuilding("davave_social");
}

void SocialMeterHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    auto target = building();
    // The step is over before the building's own view opens, so a following step sees it open.
    BaseWorldObjectHightlightAction::onUIClicked();
    if (auto controller = target ? target->controller() : nullptr) {
        controller->showClickUI();
    }
}

} // namespace vess::tutorial::tutorialActions::highlightActions
