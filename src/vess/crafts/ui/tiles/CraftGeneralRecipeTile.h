#pragma once

#include <memory>

#include "vess/crafts/ui/tiles/preview/CraftPreviewTile.h"

namespace vess::crafts::ui::tiles {

// A general recipe on the supplies page: the recipe preview tile, drawn smaller so that more of
// them fit in a row.
class CraftGeneralRecipeTile : public preview::CraftPreviewTile {
public:
    static constexpr double SCALE = 0.762;

    explicit CraftGeneralRecipeTile(ConstructionKey key,
                                    std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe = nullptr);
};

} // namespace vess::crafts::ui::tiles
