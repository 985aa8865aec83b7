/*
 * Derives a character recipe's state from the levels of the player's character buildings, with no
 * progress stored here. A recipe names a structure type, the type names its base building, and the
 * kingdom's entity map, keyed by base, tells which type the player has now. The status check and
 * the search for the next recipe both read that map and the kingdom's sorted recipe list, so their
 * answers follow the buildings as they change.
 */
#include "vess/crafts/helpers/CraftingRecipeCharacterHelper.h"

#include <algorithm>
#include <set>

#include "vess/crafts/datatypes/CollectionStateEnum.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/datatypes/structures/StructureTypeEnum.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::crafts::helpers {

using backend::VO::textOf;
using datatypes::CollectionStateEnum;
using vess::managers::structures::PlayerStructureManager;
using vess::managers::structures::StructureStaticDataManager;

namespace {

// Accepts ordinary and revisit characters alike; a base key unknown to the static data counts as
// no character.
bool isCharacterBase(const std::string& baseKey) {
    const auto base = StructureStaticDataManager::instance().getStructureBaseTypeByKey(baseKey);
    if (!base) {
        return false;
    }
    const auto& type = textOf(base->type);
    return type == vess::datatypes::structures::StructureTypeEnum::CHARACTER ||
           type == vess::datatypes::structures::StructureTypeEnum::REVISIT_CHARACTER;
}

} // namespace

std::uint32_t
CraftingRecipeCharacterHelper::getCharacterStatus(const backend::VO::CraftingRecipeCharacterVO& recipe) {
    const auto* entities = std::as_const(PlayerStructureManager::instance())
                               .getStructureEntitiesOnIsland(textOf(recipe.kingdom));
    if (entities == nullptr) {
        return CollectionStateEnum::CHARACTER_LOCKED;
    }
    // Starting from 0 is what opens the chain: a recipe of order 1 passes the final test, 1 - 1 <=
    // 0, before any character has been crafted.
    std::int32_t highestCrafted = 0;
    const auto sorted =
        managers::CraftManager::instance().getSortedCharacterRecipeListByKingdom(textOf(recipe.kingdom));
    const auto recipeType =
        StructureStaticDataManager::instance().getStructureTypeByKey(textOf(recipe.character));
    for (const auto& [baseKey, entity] : *entities) {
        const auto current = entity ? entity->structureTypeVO() : nullptr;
        // Only a character standing at exactly level 1 counts as crafted; other buildings in the
        // map and characters at level 0 are passed over.
        if (!current || current->level != 1 || !isCharacterBase(baseKey)) {
            continue;
        }
        highestCrafted = std::max(highestCrafted, getCharacterRecipeOrder(baseKey, sorted));
        // The recipe names the type before crafting, and that type's upgrade_to names the one that
        // follows. The recipe is redeemed when a crafted character stands at that following type;
        // an unset upgrade_to never matches.
        if (recipeType && recipeType->upgrade_to && recipeType->upgrade_to == current->key) {
            return CollectionStateEnum::CHARACTER_REDEEMED;
        }
    }
    // With 2 as the highest crafted order, a recipe of order 3 is unlocked (2 <= 2) and one of
    // order 4 is locked (3 > 2). Lower orders are unlocked too, even if their own character was
    // skipped.
    return recipe.order - 1 <= highestCrafted ? CollectionStateEnum::CHARACTER_UNLOCKED
                                              : CollectionStateEnum::CHARACTER_LOCKED;
}

// Finds the recipe whose character belongs to the given base building. The 0 for no match leaves
// the caller's maximum unchanged.
std::int32_t CraftingRecipeCharacterHelper::getCharacterRecipeOrder(const std::string& baseKey,
                                                                    const SortedList& sortedList) {
    auto& structures = StructureStaticDataManager::instance();
    for (const auto& recipe : sortedList) {
        if (!recipe) {
            continue;
        }
        const auto type = structures.getStructureTypeByKey(textOf(recipe->character));
        if (type && textOf(type->base_structure) == baseKey) {
            return recipe->order;
        }
    }
    return 0;
}

std::shared_ptr<backend::VO::StructureTypeVO> CraftingRecipeCharacterHelper::getCharacterStructureTypeVO(
    const backend::VO::CraftingRecipeCharacterVO& recipe) {
    auto type = StructureStaticDataManager::instance().getStructureTypeByKey(textOf(recipe.character));
    if (!type) {
        return nullptr;
    }
    // The player's building may have moved on from the type the recipe names, so its present type
    // is preferred and the recipe's own serves as the fallback.
    const auto building =
        PlayerStructureManager::instance().getStructureByBaseId(textOf(type->base_structure));
    if (building) {
        if (auto current = building->structureTypeVO()) {
            return current;
        }
    }
    return type;
}

std::string CraftingRecipeCharacterHelper::getNextUnlockedCharacterRecipeKey(const std::string& kingdom) {
    const auto* entities =
        std::as_const(PlayerStructureManager::instance()).getStructureEntitiesOnIsland(kingdom);
    if (entities == nullptr) {
        return {};
    }
    std::set<std::string> uncrafted;
    for (const auto& [baseKey, entity] : *entities) {
        const auto current = entity ? entity->structureTypeVO() : nullptr;
        // At level 0 the building's current type key is the one a recipe holds as its character,
        // so the two can be compared directly below.
        if (current && current->level == 0 && isCharacterBase(baseKey)) {
            uncrafted.insert(textOf(current->key));
        }
    }
    // The sorted recipe list decides which character comes first; the set only answers whether one
    // is still uncrafted.
    for (const auto& recipe :
         managers::CraftManager::instance().getSortedCharacterRecipeListByKingdom(kingdom)) {
        if (recipe && uncrafted.contains(textOf(recipe->character))) {
            return textOf(recipe->key);
        }
    }
    return {};
}

bool CraftingRecipeCharacterHelper::isRevisitCharacter(const backend::VO::StructureBaseTypeVO& baseType) {
    return baseType.isRevisitCharacter();
}

} // namespace vess::crafts::helpers
