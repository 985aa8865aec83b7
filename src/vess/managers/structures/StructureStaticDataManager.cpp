/*
 * Turns static-data rows into lookup tables for buildings and their levels, and answers queries
 * from them. The base-type rows must be stored before the level rows, since each level finds its
 * building and island through `baseTypes_`. Both handlers raise a flag and call `checkForInit`,
 * which makes the registry ready once both flags are up and fills in the base types by island.
 * Pointers and references handed out into the tables last only until the next `initialize` or
 * `reset`.
 */
#include "vess/managers/structures/StructureStaticDataManager.h"

#include "r51core/Game.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/datatypes/structures/StructureTypeEnum.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/managers/util/AssetPreloader.h"

namespace vess::managers::structures {

using backend::VO::textOf;
using datatypes::structures::StructureTypeEnum;
using vess::managers::records::RecordItemLists;
using vess::util::common::ItemAmount;

namespace {

// Looks up without inserting, as `operator[]` would. The shared pointer is returned by value, so a
// record stays alive for its holder after the tables are cleared; a missing key gives null.
template <class Map> typename Map::mapped_type findOrNull(const Map& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

// One lasting empty list lets `requirementsOf` and `rewardsOf` return a reference for a missing
// key without pointing at a temporary.
const ItemAmount::List& noItems() {
    static const ItemAmount::List empty;
    return empty;
}

} // namespace

void StructureStaticDataManager::initialize() {
    requests_.withdraw();
    // Flags and tables are cleared before the first request because an answer may come inside
    // `request`; clearing afterwards would wipe rows just stored.
    ready_ = false;
    baseTypes_.clear();
    types_.clear();
    typesByBaseKey_.clear();
    baseTypesByIsland_.clear();
    requirements_.clear();
    rewards_.clear();
    baseTypesIn_ = false;
    typesIn_ = false;
    // Base types first: a level whose base type is not stored yet stays out of every list.
    requests_.request(datatypes::VOEnum::STRUCTURE_BASE_TYPE, this,
                      &StructureStaticDataManager::onStructureBaseData);
    requests_.request(datatypes::VOEnum::STRUCTURE_TYPE, this, &StructureStaticDataManager::onStructureData);
    // The handler for this kind is empty and no flag waits for it, so it does not hold back
    // readiness.
    requests_.request(datatypes::VOEnum::DAVAVE_BUILDING, this,
                      &StructureStaticDataManager::onDavaveBuildingData);
}

void StructureStaticDataManager::reset() {
    requests_.withdraw();
    ready_ = false;
    baseTypesIn_ = false;
    typesIn_ = false;
    baseTypes_.clear();
    types_.clear();
    typesByBaseKey_.clear();
    baseTypesByIsland_.clear();
    requirements_.clear();
    rewards_.clear();
}

void StructureStaticDataManager::onStructureBaseData(const Records& rows) {
    // Cleared here because neither `initialize` nor `reset` does it; appending to the old lists
    // would name each building again after every reload.
    baseKeysByIsland_.clear();
    for (const auto& base : VessXmlStaticDataManager::recordsOf<backend::VO::StructureBaseTypeVO>(rows)) {
        baseTypes_[textOf(base->key)] = base;
        baseKeysByIsland_[textOf(base->island_key)].push_back(textOf(base->key));
    }
    baseTypesIn_ = true;
    checkForInit();
}

void StructureStaticDataManager::onStructureData(const Records& rows) {
    for (const auto& type : VessXmlStaticDataManager::recordsOf<backend::VO::StructureTypeVO>(rows)) {
        const std::string key = textOf(type->key);
        types_[key] = type;
        const auto base = getStructureBaseTypeByKey(textOf(type->base_structure));
        // A level without a known base type can still be found by its own key, since `types_` is
        // already filled, but it gets no cost or rewards.
        if (!base) {
            continue;
        }
        typesByBaseKey_[textOf(base->key)].push_back(type);
        // Only marks the building as present on the island; its further levels write the same null
        // again. A building without levels is therefore missing here, though `baseKeysByIsland_`
        // names it.
        baseTypesByIsland_[textOf(base->island_key)][textOf(base->key)] = nullptr;
        requirements_[key] = RecordItemLists::structureLevelRequirements(*type);
        // The general upgrade reward follows the level's own rewards (the rule is read here).
        rewards_[key] = RecordItemLists::structureLevelRewards(*type);
    }
    typesIn_ = true;
    checkForInit();
    // A player past the first tutorial lands on the world: the hub's art can come early.
    if (r51core::Game::flashVarsInited() &&
        r51core::Game::getFlashVars().get("tutorialNewUser").asInt(-1) == 0) {
        // The preloader reads the island's base keys back from this class, so this call relies on
        // the base types being in; without them it would find no buildings.
        managers::util::AssetPreloader::instance().loadDavaveIsland();
    }
}

void StructureStaticDataManager::checkForInit() {
    // Whichever of the two kinds arrives last gets past this test.
    if (!baseTypesIn_ || !typesIn_) {
        return;
    }
    ready_ = true;
    for (auto& [island, bases] : baseTypesByIsland_) {
        for (auto& [key, base] : bases) {
            base = getStructureBaseTypeByKey(key);
        }
    }
}

StructureStaticDataManager::BaseType
StructureStaticDataManager::getStructureBaseTypeByKey(const std::string& key) const {
    return findOrNull(baseTypes_, key);
}

StructureStaticDataManager::StructureType
StructureStaticDataManager::getStructureTypeByKey(const std::string& key) const {
    return findOrNull(types_, key);
}

StructureStaticDataManager::BaseType
StructureStaticDataManager::getStructureBaseTypeByStructureTypeKey(const std::string& typeKey) const {
    // Goes from level to base key to base type; a gap at either step gives null.
    const auto type = getStructureTypeByKey(typeKey);
    return type ? getStructureBaseTypeByKey(textOf(type->base_structure)) : nullptr;
}

const StructureStaticDataManager::StructureTypeList*
StructureStaticDataManager::getStructureTypeListByBaseKey(const std::string& baseKey) const {
    const auto it = typesByBaseKey_.find(baseKey);
    return it == typesByBaseKey_.end() ? nullptr : &it->second;
}

std::vector<std::string>
StructureStaticDataManager::getStructureBaseKeyListByIslandKey(const std::string& islandKey) const {
    // The flag decides, not the map: after a reset the map still holds the old keys, and they
    // would be returned without this test.
    if (!baseTypesIn_) {
        return {};
    }
    const auto it = baseKeysByIsland_.find(islandKey);
    return it == baseKeysByIsland_.end() ? std::vector<std::string>{} : it->second;
}

const std::map<std::string, StructureStaticDataManager::BaseType>*
StructureStaticDataManager::getStructureTypeListByIslandKey(const std::string& islandKey) const {
    const auto it = baseTypesByIsland_.find(islandKey);
    return it == baseTypesByIsland_.end() ? nullptr : &it->second;
}

std::vector<StructureStaticDataManager::BaseType>
StructureStaticDataManager::getStructureTypeListByIslandKeyAndType(const std::string& islandKey,
                                                                   std::string_view kind) const {
    std::vector<BaseType> out;
    if (const auto* bases = getStructureTypeListByIslandKey(islandKey)) {
        for (const auto& [key, base] : *bases) {
            // The null test covers marks that `checkForInit` has not filled yet.
            if (base && textOf(base->type) == kind) {
                out.push_back(base);
            }
        }
    }
    return out;
}

std::uint32_t StructureStaticDataManager::getMaxUpgradeLevelsByType(const std::string& baseKey) const {
    return isCharacterStructure(baseKey) ? 1 : TOTAL_UPGRADE_LEVELS;
}

bool StructureStaticDataManager::canUpgradeStructure(const std::string& typeKey) const {
    const auto type = getStructureTypeByKey(typeKey);
    // The last level of a chain has no `upgrade_to` and gives false, as does an unknown key.
    return type && !backend::VO::isNullOrEmpty(type->upgrade_to);
}

StructureStaticDataManager::StructureType
StructureStaticDataManager::getFullyUpgradedStructureTypeByBaseKey(const std::string& baseKey) const {
    StructureType top;
    if (const auto* levels = getStructureTypeListByBaseKey(baseKey)) {
        for (const auto& type : *levels) {
            // The strict comparison keeps the first of equal levels: 0, 2, 2, 1 gives the earlier
            // of the two 2s.
            if (!top || type->level > top->level) {
                top = type;
            }
        }
    }
    return top;
}

bool StructureStaticDataManager::isCharacterStructure(const std::string& baseKey) const {
    const auto base = getStructureBaseTypeByKey(baseKey);
    return base && (textOf(base->type) == StructureTypeEnum::CHARACTER ||
                    textOf(base->type) == StructureTypeEnum::REVISIT_CHARACTER);
}

// The result is the base key of the building that the level belongs to, which callers can pass to
// the base-key lookups.
std::string StructureStaticDataManager::getStructureNameFromUpgrade(const std::string& typeKey) const {
    const auto type = getStructureTypeByKey(typeKey);
    return type ? textOf(type->base_structure) : std::string();
}

// 0 stands for a real level 0 and for an unknown key alike; a caller that must tell them apart has
// to look up the record.
std::int32_t StructureStaticDataManager::getLevelFromUpgrade(const std::string& typeKey) const {
    const auto type = getStructureTypeByKey(typeKey);
    return type ? static_cast<std::int32_t>(type->level) : 0;
}

bool StructureStaticDataManager::doesUpgradeUnlockLocation(const std::string& typeKey) const {
    const auto type = getStructureTypeByKey(typeKey);
    // Level 1 is the one step that opens a location: levels 0 and 2 give false.
    return type && type->level == 1;
}

std::string StructureStaticDataManager::getImageURLByStructureTypeKey(const std::string& typeKey) {
    return backend::VO::assetPath(STRUCTURE_IMAGE_FOLDER, typeKey, ".jxr", "StructureStaticDataManager",
                                  "getImageURLByStructureTypeKey");
}

std::string StructureStaticDataManager::getAssetURLForStructure(const std::string& baseKey,
                                                                std::int32_t level, bool lights) {
    // Called with no folder and no extension, so the helper serves to check the key as a single
    // path segment.
    const std::string folder =
        backend::VO::assetPath("", baseKey, "", "StructureStaticDataManager", "getAssetURLForStructure");
    if (folder.empty()) {
        return {};
    }
    // Folder `mill` at level 2 with lights gives
    // `$CATALOG$/assets/structures/mill/mill_2_lights/$OS$/$SCALE$/`. The closing slash tells
    // `AssetPreloader::downloadAsset` to append the binary file's name.
    return std::string(STRUCTURE_ASSET_FOLDER) + folder + "/" + folder + "_" + std::to_string(level) +
           (lights ? "_lights" : "") + "/$OS$/$SCALE$/";
}

const ItemAmount::List& StructureStaticDataManager::requirementsOf(const std::string& typeKey) const {
    const auto it = requirements_.find(typeKey);
    return it == requirements_.end() ? noItems() : it->second;
}

const ItemAmount::List& StructureStaticDataManager::rewardsOf(const std::string& typeKey) const {
    const auto it = rewards_.find(typeKey);
    return it == rewards_.end() ? noItems() : it->second;
}

} // namespace vess::managers::structures
