/*
 * Makes a recipe preview tile that hands the recipe to its base and sets its own preview scale.
 */
#include "vess/crafts/ui/tiles/CraftGeneralRecipeTile.h"

#include <utility>

namespace vess::crafts::ui::tiles {

CraftGeneralRecipeTile::CraftGeneralRecipeTile(ConstructionKey key,
                                               std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe)
    : CraftPreviewTile(key, std::move(recipe)) {
    setPreviewScale(SCALE);
}

} // namespace vess::crafts::ui::tiles
