#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/seams/ICraftingBuildings.h"
#include "backend/seams/IWorkshop.h"

namespace vess::crafts::managers {

// The crafting as the buildings, the unlock popups and the quest links reach it from below or far
// away: the recipe service, the slot service and the character chains. The game root installs the
// seams from its table. The output tile's picture stays the seam's default until the details pages
// draw it.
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

// The workshop's recipe table and its building. The openers are the workshop shell's: until it
// installs its own workshop over this one they open nothing (traced).
class WorkshopRecipes : public backend::seams::IWorkshop {
public:
    [[nodiscard]] std::shared_ptr<backend::VO::CraftingRecipeBaseVO>
    getCraftRecipeVOByTypeAndKey(const std::string& craftType, const std::string& craftKey) const final;
    void registerCraftHouse(std::uint32_t structureId) final;
    void showCraftingPopup(const std::optional<std::string>& viewType, const std::string& craftType,
                           const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe) override;
};

} // namespace vess::crafts::managers
