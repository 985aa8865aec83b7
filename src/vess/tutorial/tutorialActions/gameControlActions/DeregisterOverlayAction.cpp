/*
 * Takes one building-info overlay off the building a step names, then ends the step. It goes from
 * the type key to the structure entity, to its gameplay controller, to that controller's overlay
 * list, and a gap at any point skips the removal.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/DeregisterOverlayAction.h"

#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBuildingInfoOverlay.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void DeregisterOverlayAction::startStep() {
    const auto entity = managers::structures::PlayerStructureManager::instance().getStructureEntityByKey(
        _stepsVO.data("building_name"));
    auto* building = dynamic_cast<entities::entityTypes::structures::StructureEntity*>(entity.get());
    // A dynamic_cast of a null pointer gives null, so a missing entity, a different entity type
    // and a different controller type all end in the one check below.
    auto* controller = building != nullptr ? dynamic_cast<fsm::gameplaycontrollers::BaseGameplayController*>(
                                                 building->gameplayController().get())
                                           : nullptr;
    if (controller != nullptr) {
        // A copy: the deregistration changes the list.
        const auto overlays = controller->overlayArray();
        for (const auto& overlay : overlays) {
            if (std::dynamic_pointer_cast<
                    vess::ui::stage3Doverlays::worldobjects::Stage3DBuildingInfoOverlay>(overlay)) {
                controller->deregisterOverlay(overlay);
                break;
            }
        }
    }
    // Reached on every path, so a step whose building is absent does not hold up the tutorial.
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
