#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend::seams {

// The player's buildings on the islands, joined with the scene data of their locations.
class IPlayerStructures {
public:
    virtual ~IPlayerStructures() = default;
    // Level of the player's building at a scene location; none when the scene data does not know
    // the location or the player does not own its building.
    [[nodiscard]] virtual std::optional<std::int32_t>
    locationBuildingLevel(const std::string& location) const = 0;
    // Material keys used on an island, building by building, with the filters of
    // `MaterialManager::getLocationMaterials`.
    [[nodiscard]] virtual std::vector<std::string> islandMaterialKeys(const std::string& kingdomKey,
                                                                      bool ignoreUnlockedScenes,
                                                                      bool ignoreUnlockedStructures,
                                                                      bool includeRevisits) const = 0;
    // Runs or stops the animations of the map's structures (the player's quality setting).
    virtual void animationsActive(bool active) = 0;
};

} // namespace backend::seams
