#pragma once

#include <memory>
#include <string>
#include <vector>

namespace backend::VO {
class CraftingRecipeBaseVO;
}

namespace vess::crafts::helpers {

// What a kingdom still has to craft, as the kingdom's recipe page lists it: the recipes of the
// materials that unlock its locked buildings and scenes, its characters not yet redeemed, and its
// buildings below their top level. The workshop shows the crafted-everything page when none is left.
class CraftKingdomRecipeHelper {
public:
    using Recipe = std::shared_ptr<backend::VO::CraftingRecipeBaseVO>;

    // The recipes of the materials the kingdom's locked buildings and locked scenes need, a material
    // needed twice counted twice; a material held exactly once is left out (it is ready to use).
    // By the recipes' `order`, ascending.
    [[nodiscard]] static std::vector<Recipe> getSortedLocationRecipes(const std::string& kingdomKey);
    // Character recipes not redeemed; a revisit character counts only while the kingdom's revisit is on.
    [[nodiscard]] static int openCharacterRecipeCount(const std::string& kingdomKey);
    // The kingdom's "normal" buildings whose player's building is below its top level.
    [[nodiscard]] static int openUpgradeCount(const std::string& kingdomKey);
    // All three are empty; never for an empty key.
    [[nodiscard]] static bool hasNothingLeftToCraft(const std::string& kingdomKey);
};

} // namespace vess::crafts::helpers
