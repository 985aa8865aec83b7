#include "vess/fsm/structures/gameplaycontrollers/ContextOptionsHelper.h"

#include <memory>

#include "backend/seams/IWorldHud.h"
#include "backend/seams/SeamRegistry.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"

namespace vess::fsm::gameplaycontrollers {

void ContextOptionsHelper::setBuildingContextUITiles(entities::WorldObjectEntity& entity) {
    auto controller = std::dynamic_pointer_cast<BaseGameplayController>(entity.gameplayController());
    if (!controller) {
        return;
    }
    const auto tiles = controller->getContextMenuTileData();
    if (!tiles.empty()) {
        backend::seams::SeamRegistry::instance().get<backend::seams::IWorldHud>().showContextOptions(tiles);
    }
}

} // namespace vess::fsm::gameplaycontrollers
