/*
 * Builds an output tile that is never put on the stage, waits for its picture to load, copies the
 * tile into a bitmap and throws it away. Each request has its own tile, held in the pending list
 * until its event arrives or reset() drops it.
 */
#include "vess/crafts/ui/tiles/CraftOutputTileDrawer.h"

#include <algorithm>
#include <utility>

#include "platform/core/Event.h"
#include "platform/display/BitmapData.h"
#include "vess/crafts/ui/tiles/CraftOutputTile.h"

namespace vess::crafts::ui::tiles {

void CraftOutputTileDrawer::drawCraftOutputTile(
    const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe,
    std::function<void(std::shared_ptr<platform::BitmapData>)> onImage) {
    if (!recipe || !onImage) {
        return;
    }
    auto tile = r51core::assets::WaitingForAssetsSprite::create<CraftOutputTile>();
    pending_.push_back(tile);
    std::weak_ptr<CraftOutputTile> weak = tile;
    // The drawer lives for the process; the tile's listener ends with the tile.
    (void)tile->addEventListener(CraftOutputTile::EVENT_CRAFT_IMAGE_LOADED,
                                 [this, weak, onImage](platform::Event&) {
                                     // This strong pointer keeps the tile alive once it has left
                                     // the pending list. The snapshot has to come before
                                     // dispose(), as a disposed tile yields only a blank square.
                                     auto shown = weak.lock();
                                     if (!shown) {
                                         return;
                                     }
                                     shown->hideButtons();
                                     auto pixels = shown->snapshot();
                                     std::erase(pending_, shown);
                                     shown->dispose();
                                     onImage(std::move(pixels));
                                 });
    // Comes last: if the picture loads during this call, the listener and the list entry are
    // already there.
    tile->setTileData(recipe, nullptr);
}

void CraftOutputTileDrawer::reset() {
    // The list is emptied before any tile is disposed, so code run by dispose() never sees it half
    // cleared.
    auto pending = std::move(pending_);
    pending_.clear();
    for (const auto& tile : pending) {
        tile->dispose();
    }
}

} // namespace vess::crafts::ui::tiles
