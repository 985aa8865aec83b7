#include "vess/fsm/structures/gameplaycontrollers/GameplayControllerFactory.h"

#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/CharacterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/NormalStructureGameplayController.h"

namespace vess::fsm::gameplaycontrollers {

std::shared_ptr<BaseGameplayController>
GameplayControllerFactory::createStructureController(entities::WorldObjectEntity* owner,
                                                     const std::string& type, bool onFriendIsland) {
    const bool character = type == "character" || type == "character_revisit";
    if (character && !onFriendIsland) {
        return std::make_shared<CharacterGameplayController>(owner);
    }
    // The crafter, trading post, theatre, social meter, newspaper, zeppelin and trophy buildings
    // and the friend's-island variants have their own controllers in the hub's share; until they
    // are built these buildings act as ordinary ones.
    return std::make_shared<NormalStructureGameplayController>(owner);
}

std::shared_ptr<BaseGameplayController>
GameplayControllerFactory::createIslandController(entities::WorldObjectEntity* owner) {
    auto controller = std::make_shared<BaseGameplayController>(owner);
    controller->description = StructuresFSMDescription::instance().islandFSMDescription();
    return controller;
}

} // namespace vess::fsm::gameplaycontrollers
