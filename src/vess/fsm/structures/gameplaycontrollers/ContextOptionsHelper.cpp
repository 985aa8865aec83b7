/*
 * Fetches the context tiles from an entity's controller and passes them to the world HUD.
 */
#include "vess/fsm/structures/gameplaycontrollers/ContextOptionsHelper.h"

#include <memory>

#include "vess/entities/WorldObjectEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/managers/WorldHudAccess.h"

namespace vess::fsm::gameplaycontrollers {

void ContextOptionsHelper::setBuildingContextUITiles(entities::WorldObjectEntity& entity) {
    // A missing controller and one that is not a BaseGameplayController both give null and end the
    // call.
    auto controller = std::dynamic_pointer_cast<BaseGameplayController>(entity.gameplayController());
    if (!controller) {
        return;
    }
    const auto tiles = controller->getContextMenuTileData();
    auto* hud = BaseGameplayController::worldHud();
    // Without a HUD the tiles are dropped.
    if (!tiles.empty() && hud != nullptr) {
        hud->showContextOptions(tiles);
    }
}

} // namespace vess::fsm::gameplaycontrollers
