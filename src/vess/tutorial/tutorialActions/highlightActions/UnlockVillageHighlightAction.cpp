#include "vess/tutorial/tutorialActions/highlightActions/UnlockVillageHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "r51core/popups/PopupManager.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/ui/TutorialBuildingUnlockPopup.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void UnlockVillageHighlightAction::setWorldObjectEntity() {
    _worldObjectEntity = playerBuilding("qel_village");
}

void UnlockVillageHighlightAction::onUIClicked() {
    TutorialManager::instance().trackStepWithPlatform("click_village", "35");
    auto target = building();
    auto& popups = r51core::popups::PopupManager::instance();
    if (!target || !popups.initialized()) {
        // Nothing to show the unlock on: the tap counts as the player's close.
        platform::trace("UnlockVillageHighlightAction: no unlock popup to show; the step goes on");
        BaseWorldObjectHightlightAction::onUIClicked();
        return;
    }
    // The popup's close callback is all that holds the action between the tap and the close.
    auto self = shared_from_this();
    auto popup = r51core::ui::UIComponent::create<ui::TutorialBuildingUnlockPopup>(
        static_cast<const backend::seams::IStructureEntity&>(*target), [self] {
            std::static_pointer_cast<UnlockVillageHighlightAction>(self)
                ->BaseWorldObjectHightlightAction::onUIClicked();
        });
    if (popups.displayPopup(popup) == "ignore") {
        // A popup the queue will never show never closes: the step must not wait for it.
        platform::trace("UnlockVillageHighlightAction: the queue ignored the unlock popup; the step goes on");
        BaseWorldObjectHightlightAction::onUIClicked();
    }
}

void UnlockVillageHighlightAction::endStep(platform::Event* event) {
    TutorialManager::instance().trackStepWithPlatform("click_unlock-village", "36");
    BaseWorldObjectHightlightAction::endStep(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
