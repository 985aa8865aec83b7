#include "vess/tutorial/tutorialActions/highlightActions/UnlockVillageHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/ITutorialFeaturePopups.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void UnlockVillageHighlightAction::setWorldObjectEntity() {
    _worldObjectEntity = playerBuilding("qel_village");
}

void UnlockVillageHighlightAction::onUIClicked() {
    TutorialManager::instance().trackStepWithPlatform("click_village", "35");
    auto target = building();
    if (!target) {
        BaseWorldObjectHightlightAction::onUIClicked();
        return;
    }
    // The popup's close callback is all that holds the action between the tap and the close.
    auto self = shared_from_this();
    ITutorialFeaturePopups::current().showBuildingUnlockPopup(*target, [self] {
        std::static_pointer_cast<UnlockVillageHighlightAction>(self)
            ->BaseWorldObjectHightlightAction::onUIClicked();
    });
}

void UnlockVillageHighlightAction::endStep(platform::Event* event) {
    TutorialManager::instance().trackStepWithPlatform("click_unlock-village", "36");
    BaseWorldObjectHightlightAction::endStep(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
