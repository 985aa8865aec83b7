/*
 * Maps a craft type to the key of its heading and that key to localised text, and finds the title
 * shown for a single recipe. The recipe title takes one of three routes, chosen by the craft type
 * passed in: through the building data, the kingdom data or the first output's item. Nothing is
 * stored here; each call asks the managers anew, so they must hold their data before a title is
 * wanted.
 */
#include "vess/crafts/datatypes/CraftTypeEnum.h"

#include <exception>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/I18nManager.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::crafts::datatypes {

using backend::VO::textOf;

std::string_view CraftTypeEnum::getTitleKeyByCraftType(std::string_view craftType) {
    if (craftType == ISLAND_UNLOCK) {
        return "ISLAND_ITEMS";
    }
    if (craftType == LOCATION_UNLOCK) {
        return "LOCATION_ITEMS";
    }
    // This constant holds "structure_upgrade". The separate type "upgrade" matches none of the
    // tests and gets the workshop heading, just as "general" and "craft" do.
    if (craftType == STRUCTURE_UNLOCK) {
        return "STRUCTURE_UPGRADE_ITEMS";
    }
    if (craftType == CHARACTER_UNLOCK) {
        return "CHARACTER_ITEMS";
    }
    return "CRAFTING_WORKSHOP";
}

std::string CraftTypeEnum::getTitleByCraftType(std::string_view craftType) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
        std::string(getTitleKeyByCraftType(craftType)), std::string(GROUP));
}

std::string
CraftTypeEnum::getCraftRecipeTitleByVOAndCraftType(const backend::VO::CraftingRecipeBaseVO& craftRecipeVO,
                                                   std::string_view craftType) {
    // A standard exception from any look-up below is traced and becomes an empty title, so a
    // caller needs no handler of its own for it.
    try {
        if (craftType == CHARACTER_UNLOCK) {
            // The pointer form of the cast gives null when the recipe is not a character recipe. A
            // craft type that doesn't fit the object therefore ends in the traced empty title
            // below instead of an exception.
            const auto* character =
                dynamic_cast<const backend::VO::CraftingRecipeCharacterVO*>(&craftRecipeVO);
            auto& structures = vess::managers::structures::StructureStaticDataManager::instance();
            const auto type =
                character ? structures.getStructureTypeByKey(textOf(character->character)) : nullptr;
            // The title belongs to the base building, so the path goes from the recipe's character
            // to its structure type and on to that type's base; a gap at either step leaves this
            // null.
            const auto base =
                type ? structures.getStructureBaseTypeByKey(textOf(type->base_structure)) : nullptr;
            if (!base) {
                platform::trace("CraftTypeEnum: no building for the character recipe " +
                                textOf(craftRecipeVO.key));
                return {};
            }
            return base->text_title_s();
        }
        if (craftType == ISLAND_UNLOCK) {
            const auto island = vess::managers::islands::UserIslandManager::instance().getIslandInfo(
                textOf(craftRecipeVO.getKingdom()));
            if (!island) {
                platform::trace("CraftTypeEnum: no kingdom for the recipe " + textOf(craftRecipeVO.key));
                return {};
            }
            return island->text_title();
        }
        // Every other craft type is named after its first output alone; further outputs don't
        // affect the title.
        const auto outputs = vess::managers::records::RecordItemLists::recipeRewards(craftRecipeVO, false);
        if (outputs.empty() || !outputs.front()) {
            return {};
        }
        return vess::managers::ItemTransactionManager::instance()
            .getTitleFromTransactionItemKey(outputs.front()->itemKey)
            .value_or(std::string());
    } catch (const std::exception& error) {
        platform::trace(std::string("CraftTypeEnum: ") + error.what());
        return {};
    }
}

bool CraftTypeEnum::isOneTimeCraftItem(std::string_view craftingTypeEnumKey) {
    return craftingTypeEnumKey == ISLAND_UNLOCK || craftingTypeEnumKey == CHARACTER_UNLOCK;
}

} // namespace vess::crafts::datatypes
