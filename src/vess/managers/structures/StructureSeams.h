#pragma once

#include <memory>

namespace backend::seams {
class IKingdomScenes;
}

namespace vess::managers::structures {

// The player's buildings and the structure static data as the value objects below the game reach
// them (a scene location's building, the scenes a kingdom offers); the game root installs the seam
// from its table.
class StructureSeams {
public:
    [[nodiscard]] static std::shared_ptr<backend::seams::IKingdomScenes> kingdomScenes();
};

} // namespace vess::managers::structures
