#include "vess/fsm/structures/gameplaycontrollers/GameplayControllerFactory.h"

#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/AchievementGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/CharacterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/IslandGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/NewspaperGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/NormalStructureGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/ResearchGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/SocialMeterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/TheaterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/TradingPostGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/ZeppelinGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/NormalStructureGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/ResearchGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/SocialMeterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/TradingPostGameplayController.h"

namespace vess::fsm::gameplaycontrollers {

std::shared_ptr<BaseGameplayController>
GameplayControllerFactory::createStructureController(entities::WorldObjectEntity* owner,
                                                     const std::string& type, bool onFriendIsland) {
    using Hub = DavaveIslandGameplayController;
    if (onFriendIsland) {
        if (type == "crafter") {
            return Hub::create<friends::ResearchGameplayController>(owner);
        }
        if (type == "trading_post") {
            return Hub::create<friends::TradingPostGameplayController>(owner);
        }
        if (type == "social") {
            return Hub::create<friends::SocialMeterGameplayController>(owner);
        }
        return std::make_shared<friends::NormalStructureGameplayController>(owner);
    }
    if (type == "character" || type == "character_revisit") {
        return std::make_shared<CharacterGameplayController>(owner);
    }
    if (type == "crafter") {
        return Hub::create<ResearchGameplayController>(owner);
    }
    if (type == "trading_post") {
        return Hub::create<TradingPostGameplayController>(owner);
    }
    if (type == "theatre") {
        return Hub::create<TheaterGameplayController>(owner);
    }
    if (type == "social") {
        return Hub::create<SocialMeterGameplayController>(owner);
    }
    if (type == "messages") {
        return Hub::create<NewspaperGameplayController>(owner);
    }
    if (type == "zeppelin") {
        return Hub::create<ZeppelinGameplayController>(owner);
    }
    if (type == "trophy") {
        return Hub::create<AchievementGameplayController>(owner);
    }
    return std::make_shared<NormalStructureGameplayController>(owner);
}

std::shared_ptr<BaseGameplayController>
GameplayControllerFactory::createIslandController(entities::WorldObjectEntity* owner) {
    return std::make_shared<IslandGameplayController>(owner);
}

} // namespace vess::fsm::gameplaycontrollers
