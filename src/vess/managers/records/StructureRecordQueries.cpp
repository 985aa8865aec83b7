/*
 * Works out values that a record can't give by itself, by following its keys through the manager
 * singletons at the moment of the call. Nothing is cached here, so an answer can change once a
 * building is upgraded or the islands load. A level leads to its base type through
 * `base_structure`, while a scene leads through its location to the player's building and that
 * building's current level. A lookup that finds nothing gives a fallback value instead of an
 * error.
 */
#include "vess/managers/records/StructureRecordQueries.h"

#include "backend/VO/QuestTypeVO.h"
#include "vess/datatypes/structures/StructureTypeEnum.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::managers::records {

using backend::VO::textOf;
using managers::structures::StructureStaticDataManager;

std::shared_ptr<backend::VO::StructureBaseTypeVO>
StructureRecordQueries::getBaseVO(const backend::VO::StructureTypeVO& level) {
    return StructureStaticDataManager::instance().getStructureBaseTypeByKey(textOf(level.base_structure));
}

std::uint32_t StructureRecordQueries::maxLevels(const backend::VO::StructureTypeVO& level) {
    return StructureStaticDataManager::instance().getMaxUpgradeLevelsByType(textOf(level.base_structure));
}

// Uses >= so that a level past the cap also counts as done: with a cap of 4, level 3 gives false
// and level 4 gives true.
bool StructureRecordQueries::isFullyUpgraded(const backend::VO::StructureTypeVO& level) {
    return level.level >= maxLevels(level);
}

std::string StructureRecordQueries::upgradeImagePath(const backend::VO::StructureTypeVO& level) {
    return level.level < maxLevels(level)
               ? StructureStaticDataManager::getImageURLByStructureTypeKey(textOf(level.upgrade_to))
               : level.imagePath();
}

bool StructureRecordQueries::isRevisitCharacter(const backend::VO::StructureTypeVO& level) {
    const auto base = getBaseVO(level);
    return base && base->isRevisitCharacter();
}

bool StructureRecordQueries::isCharacterQuest(const backend::VO::VessMacroQuestTypeVO& quest) {
    const auto task = quest.getUpgradeLocationQuest();
    if (!task) {
        return false;
    }
    // The task names one level of a building, not its base type, so the lookup has to go from the
    // level key to the base.
    const auto base = StructureStaticDataManager::instance().getStructureBaseTypeByStructureTypeKey(
        textOf(task->category_specific_data));
    return base && textOf(base->type) == datatypes::structures::StructureTypeEnum::CHARACTER;
}

double StructureRecordQueries::getEnergyRequirements(const backend::VO::SceneVO& scene) {
    double reduction = 0;
    if (const auto location =
            managers::hog::HogStaticDataManager::instance().getLocationVO(textOf(scene.location))) {
        const auto building = managers::structures::PlayerStructureManager::instance().getStructureByBaseId(
            textOf(location->base_structure_key));
        if (building && building->structureVO()) {
            const auto level = StructureStaticDataManager::instance().getStructureTypeByKey(
                textOf(building->structureVO()->structure_type_key));
            if (level) {
                // A building at level 3 gives 2, so a scene whose requirements add up to 10 energy
                // answers 8.
                reduction = static_cast<double>(level->level) - 1;
            }
        }
    }
    return RecordItemLists::sceneRequirementEnergy(scene) - reduction;
}

std::int32_t StructureRecordQueries::order(const backend::VO::CraftingRecipeIslandVO& recipe) {
    const auto island =
        managers::islands::UserIslandManager::instance().getIslandInfo(textOf(recipe.island_type_key));
    // The island's `sort` wins; the recipe's own `order` counts only while the island is unknown.
    return island ? island->sort : recipe.order;
}

} // namespace vess::managers::records
