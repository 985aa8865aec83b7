#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "platform/core/Singleton.h"
#include "vess/managers/ISingleton.h"
#include "vess/managers/StaticDataRequests.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/util/common/ItemAmount.h"

namespace vess::managers::structures {

// The read-only registry of what buildings exist: base types (one per building) and structure
// types (one per level, chained by `upgrade_to`), by key, by base key and by island, with each
// level's parsed cost and rewards (the general upgrade reward appended), the level rules and the
// asset and image paths. The static-data registry may answer inside `initialize`: with the data
// loaded, the registry is ready when `initialize` returns.
class StructureStaticDataManager final : public platform::Singleton<StructureStaticDataManager>,
                                         public ISingleton {
    friend Singleton;

public:
    using BaseType = std::shared_ptr<backend::VO::StructureBaseTypeVO>;
    using StructureType = std::shared_ptr<backend::VO::StructureTypeVO>;
    using StructureTypeList = std::vector<StructureType>;

    static constexpr std::uint32_t TOTAL_UPGRADE_LEVELS = 4;
    static constexpr const char* STRUCTURE_IMAGE_FOLDER = "$CATALOG$/img/structures/$UISCALE$/";
    static constexpr const char* STRUCTURE_ASSET_FOLDER = "$CATALOG$/assets/structures/";

    // Empties the tables and asks for base types, structure types and hub buildings, in that order.
    void initialize() override;
    // Not ready; the tables dropped (the base keys by island stay until base types come again).
    void reset() override;
    [[nodiscard]] bool isReady() const override { return ready_; }

    [[nodiscard]] BaseType getStructureBaseTypeByKey(const std::string& key) const;
    [[nodiscard]] StructureType getStructureTypeByKey(const std::string& key) const;
    [[nodiscard]] const std::map<std::string, StructureType>& getAllStructureTypes() const { return types_; }
    [[nodiscard]] BaseType getStructureBaseTypeByStructureTypeKey(const std::string& typeKey) const;
    // The levels of a building in static-data order; null for an unknown base key.
    [[nodiscard]] const StructureTypeList* getStructureTypeListByBaseKey(const std::string& baseKey) const;
    // Empty when the island has none or before the base types are in.
    [[nodiscard]] std::vector<std::string>
    getStructureBaseKeyListByIslandKey(const std::string& islandKey) const;
    // The island's base types by base key; null for an island without any (or before both kinds are in).
    [[nodiscard]] const std::map<std::string, BaseType>*
    getStructureTypeListByIslandKey(const std::string& islandKey) const;
    // The island's buildings of that kind, in no defined order.
    [[nodiscard]] std::vector<BaseType>
    getStructureTypeListByIslandKeyAndType(const std::string& islandKey,
                                           std::string_view kind = "normal") const;
    // 1 for character kinds, else 4 (also for an unknown base key).
    [[nodiscard]] std::uint32_t getMaxUpgradeLevelsByType(const std::string& baseKey) const;
    [[nodiscard]] bool canUpgradeStructure(const std::string& typeKey) const;
    // The highest level; of equal levels the first in static-data order; null without levels.
    [[nodiscard]] StructureType getFullyUpgradedStructureTypeByBaseKey(const std::string& baseKey) const;
    [[nodiscard]] bool isCharacterStructure(const std::string& baseKey) const;
    [[nodiscard]] std::string getStructureNameFromUpgrade(const std::string& typeKey) const;
    [[nodiscard]] std::int32_t getLevelFromUpgrade(const std::string& typeKey) const;
    [[nodiscard]] bool doesUpgradeUnlockLocation(const std::string& typeKey) const;
    // "" (logged) for a key that is no plain path segment: it then fails through the asset failure path.
    [[nodiscard]] static std::string getImageURLByStructureTypeKey(const std::string& typeKey);
    [[nodiscard]] static std::string getAssetURLForStructure(const std::string& baseKey, std::int32_t level,
                                                             bool lights = false);

    // A level's cost (`upgrade_requirements` parsed) and rewards (`upgrade_rewards` parsed, then the
    // general upgrade reward for ordinary levels above 0); empty for a level left out of the lists.
    [[nodiscard]] const vess::util::common::ItemAmount::List&
    requirementsOf(const std::string& typeKey) const;
    [[nodiscard]] const vess::util::common::ItemAmount::List& rewardsOf(const std::string& typeKey) const;

    StructureStaticDataManager(const StructureStaticDataManager&) = delete;
    StructureStaticDataManager& operator=(const StructureStaticDataManager&) = delete;

private:
public:
    explicit StructureStaticDataManager(Token) {}

private:
    using Records = VessXmlStaticDataManager::RecordListPtr;

    void onStructureBaseData(const Records& rows);
    void onStructureData(const Records& rows);
    void onDavaveBuildingData(const Records&) {}
    void checkForInit();

    std::map<std::string, BaseType> baseTypes_;
    std::map<std::string, StructureType> types_;
    std::map<std::string, StructureTypeList> typesByBaseKey_;
    std::map<std::string, std::vector<std::string>> baseKeysByIsland_;
    // Marked with null until both kinds are in; then each mark holds its base type.
    std::map<std::string, std::map<std::string, BaseType>> baseTypesByIsland_;
    std::map<std::string, vess::util::common::ItemAmount::List> requirements_;
    std::map<std::string, vess::util::common::ItemAmount::List> rewards_;
    bool ready_ = false;
    bool baseTypesIn_ = false;
    bool typesIn_ = false;
    StaticDataRequests requests_;
};

} // namespace vess::managers::structures
