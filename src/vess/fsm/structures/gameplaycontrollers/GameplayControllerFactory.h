#pragma once

#include <memory>
#include <string>

namespace vess::entities {
class WorldObjectEntity;
}

namespace vess::fsm::gameplaycontrollers {

class BaseGameplayController;

// The controller an entity owns, chosen once when the entity is made. `owner` is not owned: the
// entity keeps the controller and outlives it.
class GameplayControllerFactory {
public:
    // A building's controller by its base type's `type`, on the player's own island or on a
    // friend's (`onFriendIsland`). Every kind without a controller of its own is an ordinary
    // building.
    [[nodiscard]] static std::shared_ptr<BaseGameplayController>
    createStructureController(entities::WorldObjectEntity* owner, const std::string& type,
                              bool onFriendIsland);
    // An island's controller.
    [[nodiscard]] static std::shared_ptr<BaseGameplayController>
    createIslandController(entities::WorldObjectEntity* owner);
};

} // namespace vess::fsm::gameplaycontrollers
