#pragma once

#include <memory>
#include <string>

#include "backend/seams/ICraftingBuildings.h"

namespace vess::crafts::managers {

// The crafting as the buildings, the unlock popups and the quest links reach it from below or far
// away: the recipe service, the slot service and the character chains. The game root installs the
// seams from its table, with the output tile's picture, which only the workshop's tiles above can
// draw (`CraftOutputTileDrawer`).
class CraftingBuildings : public backend::seams::ICraftingBuildings {
public:
    [[nodiscard]] std::shared_ptr<backend::VO::CraftingRecipeBaseVO>
    getCraftForMaterial(const std::string& craftKey) const override;
    [[nodiscard]] std::shared_ptr<backend::VO::CraftingRecipeBaseVO>
    getCraftRecipeCharacterVOByCharacter(const std::string& characterKey) const override;
    [[nodiscard]] int getCraftSlotIDByCharacter(const std::string& characterKey) const override;
    // Locked (0) for a recipe that is no character recipe.
    [[nodiscard]] int getCharacterStatus(const backend::VO::CraftingRecipeBaseVO& recipe) const override;
};

} // namespace vess::crafts::managers
