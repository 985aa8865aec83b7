#include "vess/tutorial/tutorialActions/highlightActions/DavaveSocialHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/ITutorialFeaturePopups.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void DavaveSocialHighlightAction::setWorldObjectEntity() {
    _worldObjectEntity = playerBuilding("davave_social");
}

void DavaveSocialHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    if (auto target = building()) {
        ITutorialFeaturePopups::current().showSocialMeterPage(*target);
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
