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
    // The building base keys of an island, in the island's order (the structure static data).
    [[nodiscard]] virtual std::vector<std::string>
    getStructureBaseKeyListByIslandKey(const std::string& islandKey) const = 0;
    // The player owns the building of that base key at a level above 0.
    [[nodiscard]] virtual bool isUnlockedByStructureBaseKey(const std::string& structureBaseKey) const = 0;
    // The kingdom revisit shows the scene: its revisit status is unlocked, unlockable or locked.
    [[nodiscard]] virtual bool isRevisitSceneVisible(const std::string& sceneName) const = 0;
    // The tier-4 scene's theme is an island the player has unlocked, or the active tier-4 island.
    [[nodiscard]] virtual bool isT4ScenePlayable(const std::string& sceneName,
                                                 const std::string& theme) const = 0;
};

} // namespace backend::seams
