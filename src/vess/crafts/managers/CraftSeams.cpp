/*
 * Forwards calls made through the crafting seams to the CraftManager and CraftSlotManager
 * singletons. The methods keep nothing between calls, so an answer reflects what the managers hold
 * at that moment. Only the character status is worked out here, and opening the popup does no more
 * than write a trace.
 */
#include "vess/crafts/managers/CraftSeams.h"

#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "platform/core/DebugOutput.h"
#include "vess/crafts/datatypes/CollectionStateEnum.h"
#include "vess/crafts/helpers/CraftingRecipeCharacterHelper.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"

namespace vess::crafts::managers {

std::shared_ptr<backend::VO::CraftingRecipeBaseVO>
CraftingBuildings::getCraftForMaterial(const std::string& craftKey) const {
    return CraftManager::instance().getCraftForMaterial(craftKey);
}

std::shared_ptr<backend::VO::CraftingRecipeBaseVO>
CraftingBuildings::getCraftRecipeCharacterVOByCharacter(const std::string& characterKey) const {
    return CraftManager::instance().getCraftRecipeObjectForGivenCharacter(characterKey);
}

// The result is a position among the player's slots, not the server's slot id; -1 means no recipe
// for the character or no busy slot with it.
int CraftingBuildings::getCraftSlotIDByCharacter(const std::string& characterKey) const {
    return CraftSlotManager::instance().getCraftSlotIDByCharacter(characterKey);
}

int CraftingBuildings::getCharacterStatus(const backend::VO::CraftingRecipeBaseVO& recipe) const {
    // A pointer cast gives null instead of throwing, so a recipe of another kind falls to the
    // locked branch.
    const auto* character = dynamic_cast<const backend::VO::CraftingRecipeCharacterVO*>(&recipe);
    return character
               ? static_cast<int>(helpers::CraftingRecipeCharacterHelper::getCharacterStatus(*character))
               : static_cast<int>(datatypes::CollectionStateEnum::CHARACTER_LOCKED);
}

std::shared_ptr<backend::VO::CraftingRecipeBaseVO>
WorkshopRecipes::getCraftRecipeVOByTypeAndKey(const std::string& craftType,
                                              const std::string& craftKey) const {
    return CraftManager::instance().getCraftRecipeVOByTypeAndKey(craftType, craftKey);
}

void WorkshopRecipes::registerCraftHouse(std::uint32_t structureId) {
    CraftManager::instance().registerCraftHouse(structureId);
}

// The recipe is ignored, and a missing view type is traced as "(default view)".
void WorkshopRecipes::showCraftingPopup(const std::optional<std::string>& viewType,
                                        const std::string& craftType,
                                        const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>&) {
    // stub: the workshop shell's opener replaces this.
    platform::trace("WorkshopRecipes: no workshop to open on " + viewType.value_or("(default view)") + " " +
                    craftType);
}

} // namespace vess::crafts::managers
