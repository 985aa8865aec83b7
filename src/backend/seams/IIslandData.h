#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend::VO {
class IslandTypeVO;
}

namespace backend::seams {

// The islands the player has and sees, and the structure types they hold.
class IIslandData {
public:
    virtual ~IIslandData() = default;
    // The island type record of `islandKey`, or null.
    [[nodiscard]] virtual std::shared_ptr<const VO::IslandTypeVO>
    getIslandInfo(const std::string& islandKey) const = 0;
    // Keys of the islands the player has unlocked, in no set order.
    [[nodiscard]] virtual std::vector<std::string> getUnlockedIslandKeyList() const = 0;
    // The island being shown; none while no island map is active.
    [[nodiscard]] virtual std::optional<std::string> activeIslandMapKey() const = 0;
    // The base building keys of an island, in the structure data's order.
    [[nodiscard]] virtual std::vector<std::string>
    getStructureBaseKeyListByIslandKey(const std::string& islandKey) const = 0;
    // The base type is "character" or "character_revisit"; false for a key without a record.
    [[nodiscard]] virtual bool isCharacterStructure(const std::string& baseKey) const = 0;
    // The base building of a building type key; "" without a record.
    [[nodiscard]] virtual std::string getStructureNameFromUpgrade(const std::string& upgradeKey) const = 0;
    // The level of a building type key; 0 without a record.
    [[nodiscard]] virtual std::int32_t getLevelFromUpgrade(const std::string& upgradeKey) const = 0;
    // The bundle folder of a building at a level.
    [[nodiscard]] virtual std::string getAssetURLForStructure(const std::string& structureName,
                                                              std::int32_t level,
                                                              bool lightsOn = false) const = 0;
};

} // namespace backend::seams
