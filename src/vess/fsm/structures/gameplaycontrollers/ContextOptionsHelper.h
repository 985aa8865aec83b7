#pragma once

namespace vess::entities {
class WorldObjectEntity;
}

namespace vess::fsm::gameplaycontrollers {

// Hands a building's context tiles to the world HUD.
class ContextOptionsHelper {
public:
    // Asks the entity's controller for its tiles and shows them, unless there are none.
    static void setBuildingContextUITiles(entities::WorldObjectEntity& entity);
};

} // namespace vess::fsm::gameplaycontrollers
