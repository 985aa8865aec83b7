/*
 * Works out what a kingdom still has to craft by combining the player's buildings and inventory
 * with the static building, scene and recipe data. One pass over the kingdom's building entities
 * gathers the materials still needed and turns them into recipes; two separate counts cover
 * characters and building upgrades. The final check joins the three results. Everything is
 * recomputed on each call, so an answer holds only until the player's buildings, inventory or
 * revisit state change.
 */
#include "vess/crafts/helpers/CraftKingdomRecipeHelper.h"

#include <algorithm>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "vess/crafts/helpers/CraftingRecipeCharacterHelper.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::crafts::helpers {

namespace {
using backend::VO::textOf;

// Compared with the result of getCharacterStatus, so it must stay equal to
// CollectionStateEnum::CHARACTER_REDEEMED.
constexpr std::uint32_t CHARACTER_REDEEMED = 2;

bool revisitActive(const std::string& kingdomKey) {
    return vess::kingdomrevisits::KingdomRevisitsManager::instance().isRevisitActive(kingdomKey);
}
} // namespace

std::vector<CraftKingdomRecipeHelper::Recipe>
CraftKingdomRecipeHelper::getSortedLocationRecipes(const std::string& kingdomKey) {
    std::vector<Recipe> recipes;
    if (kingdomKey.empty()) {
        return recipes;
    }
    auto& buildings = vess::managers::structures::PlayerStructureManager::instance();
    const auto* entities = buildings.getStructureEntitiesOnIsland(kingdomKey);
    if (entities == nullptr) {
        return recipes;
    }
    auto& structures = vess::managers::structures::StructureStaticDataManager::instance();
    auto& items = vess::managers::ItemTransactionManager::instance();
    auto& materials = vess::managers::MaterialManager::instance();
    // Material keys in the order they are found. Duplicates are kept on purpose: each locked
    // building or scene that needs a material adds its own entry.
    std::vector<std::string> needed;
    const bool revisit = revisitActive(kingdomKey);
    for (const auto& [baseKey, entity] : *entities) {
        // Only a locked building adds its own requirements, but the scenes further down are
        // checked for locked and unlocked buildings alike.
        if (!buildings.isUnlockedByStructureBaseKey(baseKey)) {
            const auto record = entity ? entity->structureVO() : nullptr;
            // The requirements come from the structure type that the player's building record
            // names at present; without an entity, record or type the building adds nothing here.
            const auto level =
                record ? structures.getStructureTypeByKey(textOf(record->structure_type_key)) : nullptr;
            if (level) {
                for (const auto& entry : vess::managers::records::RecordItemLists::requirements(*level)) {
                    const auto item = entry ? items.getTransactionItemTypeVOByKey(entry->itemKey) : nullptr;
                    // Requirements can name other kinds of item, so an entry counts only if its
                    // item type is "material" and the material data knows the key.
                    if (item && textOf(item->item_type) == "material" &&
                        materials.getMaterialTypeVOByKey(entry->itemKey)) {
                        needed.push_back(entry->itemKey);
                    }
                }
            }
        }
        const auto* locations =
            vess::managers::hog::HogStaticDataManager::instance().getLocationVOFromBuildings(baseKey);
        if (locations == nullptr) {
            continue;
        }
        for (const auto& location : *locations) {
            if (!location) {
                continue;
            }
            for (const auto& scene : location->scenes) {
                // A locked revisit scene counts only while the kingdom's revisit is active; an
                // ordinary locked scene counts regardless.
                if (scene && !scene->isUnlocked() && (!scene->isRevisitScene() || revisit) &&
                    scene->crafting_material_requirement) {
                    needed.push_back(textOf(scene->crafting_material_requirement->key));
                }
            }
        }
    }
    auto& inventory = vess::managers::UserInventoryManager::instance();
    auto& crafts = managers::CraftManager::instance();
    for (const auto& material : needed) {
        // The test is for exactly one, not at least one. A material needed by two scenes gives two
        // recipes when none is held, no recipe when one is held, and two again when two are held.
        if (inventory.getMaterialCountInInventory(material) == 1) {
            continue;
        }
        // A material without a recipe is dropped, which also keeps null pointers out of the list;
        // the sort below dereferences every element.
        if (auto recipe = crafts.getCraftForMaterial(material)) {
            recipes.push_back(std::move(recipe));
        }
    }
    // The stable sort leaves recipes of equal order, including repeats of the same one, in the
    // order their materials were found.
    std::stable_sort(recipes.begin(), recipes.end(),
                     [](const Recipe& a, const Recipe& b) { return a->order < b->order; });
    return recipes;
}

int CraftKingdomRecipeHelper::openCharacterRecipeCount(const std::string& kingdomKey) {
    if (kingdomKey.empty()) {
        return 0;
    }
    auto& structures = vess::managers::structures::StructureStaticDataManager::instance();
    const bool revisit = revisitActive(kingdomKey);
    int open = 0;
    for (const auto& recipe :
         managers::CraftManager::instance().getSortedCharacterRecipeListByKingdom(kingdomKey)) {
        if (!recipe || CraftingRecipeCharacterHelper::getCharacterStatus(*recipe) == CHARACTER_REDEEMED) {
            continue;
        }
        // The recipe's character is a structure type key, so the base is looked up through the
        // type. If no base is found, the revisit test is skipped and the recipe still counts as
        // open.
        const auto base = structures.getStructureBaseTypeByStructureTypeKey(textOf(recipe->character));
        if (base && CraftingRecipeCharacterHelper::isRevisitCharacter(*base) && !revisit) {
            continue;
        }
        ++open;
    }
    return open;
}

int CraftKingdomRecipeHelper::openUpgradeCount(const std::string& kingdomKey) {
    if (kingdomKey.empty()) {
        return 0;
    }
    auto& structures = vess::managers::structures::StructureStaticDataManager::instance();
    auto& buildings = vess::managers::structures::PlayerStructureManager::instance();
    int open = 0;
    for (const auto& base : structures.getStructureTypeListByIslandKeyAndType(kingdomKey, "normal")) {
        if (!base) {
            continue;
        }
        const auto baseKey = textOf(base->key);
        const auto level = buildings.getStructureTypeByBaseKey(baseKey);
        // A building at level 2 with a top level of 3 counts, and at level 3 it doesn't. A base
        // for which the player has no structure type is not counted.
        if (level && level->level < structures.getMaxUpgradeLevelsByType(baseKey)) {
            ++open;
        }
    }
    return open;
}

bool CraftKingdomRecipeHelper::hasNothingLeftToCraft(const std::string& kingdomKey) {
    // The three parts give an empty list or zero for an empty key, so without the first test an
    // unnamed kingdom would pass as finished. Evaluation stops at the first part with something
    // left.
    return !kingdomKey.empty() && getSortedLocationRecipes(kingdomKey).empty() &&
           openCharacterRecipeCount(kingdomKey) == 0 && openUpgradeCount(kingdomKey) == 0;
}

} // namespace vess::crafts::helpers
