#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Singleton.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
}
namespace platform {
class BitmapData;
}

namespace vess::crafts::ui::tiles {

class CraftOutputTile;

// Draws a recipe's output tile, off screen and without its buttons, into a picture (a building's
// scene-unlock overlay, a slot tile's special form).
class CraftOutputTileDrawer : public platform::Singleton<CraftOutputTileDrawer> {
    friend Singleton;

public:
    // A transparent picture of the tile's size; `onImage` runs once, when the tile's picture has
    // loaded. Nothing is drawn for a null recipe or callback.
    void drawCraftOutputTile(const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe,
                             std::function<void(std::shared_ptr<platform::BitmapData>)> onImage);
    // The tiles still waiting for their picture, oldest first.
    [[nodiscard]] const std::vector<std::shared_ptr<CraftOutputTile>>& pendingTiles() const {
        return pending_;
    }
    // The waiting tiles are dropped: a picture asked for before a restart never comes.
    void reset();

    CraftOutputTileDrawer(const CraftOutputTileDrawer&) = delete;
    CraftOutputTileDrawer& operator=(const CraftOutputTileDrawer&) = delete;

private:
    CraftOutputTileDrawer() = default;

    // Held until the picture has loaded: nothing else keeps an off-screen tile alive.
    std::vector<std::shared_ptr<CraftOutputTile>> pending_;
};

} // namespace vess::crafts::ui::tiles
