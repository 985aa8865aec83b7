#pragma once

#include <memory>
#include <vector>

#include "vess/crafts/managers/CraftSeams.h"

namespace vess::crafts::ui::tiles {

class CraftOutputTile;

// The crafting seam of the buildings with the one thing only the workshop's tiles can do: draw a
// recipe's output tile, off screen and without its buttons, into a picture (a building's
// scene-unlock overlay, a slot tile's special form).
class CraftOutputTileDrawer final : public managers::CraftingBuildings {
public:
    void drawCraftOutputTile(const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe,
                             std::function<void(std::shared_ptr<platform::BitmapData>)> onImage) override;
    // Tiles still waiting for their picture.
    [[nodiscard]] std::size_t pendingTiles() const { return pending_.size(); }

private:
    // Held until the picture has loaded: nothing else keeps an off-screen tile alive.
    std::vector<std::shared_ptr<CraftOutputTile>> pending_;
};

} // namespace vess::crafts::ui::tiles
