#pragma once

#include <memory>

namespace backend::seams {
class IIslandData;
class IKingdomScenes;
class IPlayerStructures;
} // namespace backend::seams

namespace vess::managers::structures {

// The island registry, the structure static data and the player's buildings as the seams through
// which the scene data, the game data and the asset preloader reach them; the game root installs
// each from its table.
class StructureSeams {
public:
    [[nodiscard]] static std::shared_ptr<backend::seams::IIslandData> islandData();
    [[nodiscard]] static std::shared_ptr<backend::seams::IKingdomScenes> kingdomScenes();
    [[nodiscard]] static std::shared_ptr<backend::seams::IPlayerStructures> playerStructures();
};

} // namespace vess::managers::structures
