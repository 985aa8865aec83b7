#include "vess/managers/structures/StructureSeams.h"

#include <memory>

#include "backend/VO/TransactionItemTypeVO.h"
#include "backend/seams/IIslandData.h"
#include "backend/seams/IKingdomScenes.h"
#include "backend/seams/IPlayerStructures.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::managers::structures {

using backend::VO::textOf;

namespace {

constexpr std::int32_t UNLOCK_TYPE_SCENE = 2;

StructureStaticDataManager& staticData() {
    return StructureStaticDataManager::instance();
}
PlayerStructureManager& buildings() {
    return PlayerStructureManager::instance();
}
islands::UserIslandManager& islandRegistry() {
    return islands::UserIslandManager::instance();
}

// The current level of the player's building of a base key; null without one.
std::shared_ptr<backend::VO::StructureTypeVO> currentLevel(const std::string& baseKey) {
    const auto entity = buildings().getStructureByBaseId(baseKey);
    return entity && entity->structureVO()
               ? staticData().getStructureTypeByKey(textOf(entity->structureVO()->structure_type_key))
               : nullptr;
}

class IslandData final : public backend::seams::IIslandData {
public:
    [[nodiscard]] std::shared_ptr<const backend::VO::IslandTypeVO>
    getIslandInfo(const std::string& islandKey) const override {
        return islandRegistry().getIslandInfo(islandKey);
    }
    [[nodiscard]] std::vector<std::string> getUnlockedIslandKeyList() const override {
        return islandRegistry().getUnlockedIslandKeyList();
    }
    [[nodiscard]] std::optional<std::string> activeIslandMapKey() const override {
        return islandRegistry().activeIslandMap() ? islandRegistry().getActiveIsland() : std::nullopt;
    }
    [[nodiscard]] std::vector<std::string>
    getStructureBaseKeyListByIslandKey(const std::string& islandKey) const override {
        return staticData().getStructureBaseKeyListByIslandKey(islandKey);
    }
    [[nodiscard]] bool isCharacterStructure(const std::string& baseKey) const override {
        return staticData().isCharacterStructure(baseKey);
    }
    [[nodiscard]] std::string getStructureNameFromUpgrade(const std::string& upgradeKey) const override {
        return staticData().getStructureNameFromUpgrade(upgradeKey);
    }
    [[nodiscard]] std::int32_t getLevelFromUpgrade(const std::string& upgradeKey) const override {
        return staticData().getLevelFromUpgrade(upgradeKey);
    }
    [[nodiscard]] std::string getAssetURLForStructure(const std::string& structureName, std::int32_t level,
                                                      bool lightsOn) const override {
        return StructureStaticDataManager::getAssetURLForStructure(structureName, level, lightsOn);
    }
};

// The revisit and tier-4 answers stay with their subsystems; until they exist nothing is visible.
class KingdomScenes final : public backend::seams::IKingdomScenes {
public:
    [[nodiscard]] bool isUnlockedByStructureBaseKey(const std::string& structureBaseKey) const override {
        return buildings().isUnlockedByStructureBaseKey(structureBaseKey);
    }
    [[nodiscard]] bool isRevisitSceneVisible(const std::string& sceneName) const override {
        korvex::KorvexHub::log().verbose("IKingdomScenes", "not built yet; dropped isRevisitSceneVisible %s",
                                         sceneName);
        return false;
    }
    [[nodiscard]] bool isT4ScenePlayable(const std::string& sceneName, const std::string&) const override {
        korvex::KorvexHub::log().verbose("IKingdomScenes", "not built yet; dropped isT4ScenePlayable %s",
                                         sceneName);
        return false;
    }
    [[nodiscard]] std::shared_ptr<backend::VO::StructureBaseTypeVO>
    getStructureBaseTypeByKey(const std::string& structureBaseKey) const override {
        return staticData().getStructureBaseTypeByKey(structureBaseKey);
    }
    [[nodiscard]] std::shared_ptr<backend::VO::StructureTypeVO>
    getStructureTypeByBaseKey(const std::string& structureBaseKey) const override {
        return currentLevel(structureBaseKey);
    }
    [[nodiscard]] std::shared_ptr<backend::seams::IStructureEntity>
    getStructureEntityByBaseKey(const std::string& structureBaseKey) const override {
        return buildings().getStructureByBaseId(structureBaseKey);
    }
};

class PlayerStructures final : public backend::seams::IPlayerStructures {
public:
    [[nodiscard]] std::optional<std::int32_t>
    locationBuildingLevel(const std::string& location) const override {
        const auto record = hog::HogStaticDataManager::instance().getLocationVO(location);
        if (!record) {
            return std::nullopt;
        }
        const auto level = currentLevel(textOf(record->base_structure_key));
        return level ? std::optional<std::int32_t>(static_cast<std::int32_t>(level->level)) : std::nullopt;
    }
    [[nodiscard]] std::vector<std::string> islandMaterialKeys(const std::string& kingdomKey,
                                                              bool ignoreUnlockedScenes,
                                                              bool ignoreUnlockedStructures,
                                                              bool includeRevisits) const override {
        std::vector<std::string> keys;
        if (kingdomKey.empty()) {
            return keys;
        }
        const auto* island = std::as_const(buildings()).getStructureEntitiesOnIsland(kingdomKey);
        if (island == nullptr) {
            return keys;
        }
        for (const auto& [baseKey, entity] : *island) {
            if (!entity || !entity->structureVO()) {
                continue;
            }
            const std::string typeKey = textOf(entity->structureVO()->structure_type_key);
            const auto type = staticData().getStructureTypeByKey(typeKey);
            if (type && (!type->isUnlocked() || !ignoreUnlockedStructures)) {
                for (const auto& item : staticData().requirementsOf(typeKey)) {
                    const auto transaction =
                        ItemTransactionManager::instance().getTransactionItemTypeVOByKey(item->itemKey);
                    if (transaction && textOf(transaction->item_type) == "material") {
                        keys.push_back(item->itemKey);
                    }
                }
            }
            const auto* locations = hog::HogStaticDataManager::instance().getLocationVOFromBuildings(
                type ? textOf(type->base_structure) : baseKey);
            if (locations == nullptr) {
                continue;
            }
            for (const auto& location : *locations) {
                for (const auto& scene : location ? location->scenes : backend::VO::SceneVO::SceneList{}) {
                    if (!scene || !scene->crafting_material_requirement) {
                        continue;
                    }
                    if (ignoreUnlockedScenes &&
                        UserUnlocksManager::instance().isUnlocked(UNLOCK_TYPE_SCENE, textOf(scene->name))) {
                        continue;
                    }
                    if (!includeRevisits && scene->isRevisitScene()) {
                        continue;
                    }
                    keys.push_back(textOf(scene->crafting_material_requirement->key));
                }
            }
        }
        return keys;
    }
    void animationsActive(bool active) override { buildings().animationsActive(active); }
};

} // namespace

std::shared_ptr<backend::seams::IIslandData> StructureSeams::islandData() {
    return std::make_shared<IslandData>();
}

std::shared_ptr<backend::seams::IKingdomScenes> StructureSeams::kingdomScenes() {
    return std::make_shared<KingdomScenes>();
}

std::shared_ptr<backend::seams::IPlayerStructures> StructureSeams::playerStructures() {
    return std::make_shared<PlayerStructures>();
}

} // namespace vess::managers::structures
