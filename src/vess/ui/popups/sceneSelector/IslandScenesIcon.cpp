/*
 * Draws an island as a titled location tile, faded while it is locked. The tile is requested with
 * the base icon's assets, built once they arrive, and released on dispose; title and lock state
 * are read at that arrival.
 */
#include "vess/ui/popups/sceneSelector/IslandScenesIcon.h"

#include <utility>

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::ui::popups::sceneSelector {

IslandScenesIcon::IslandScenesIcon(ConstructionKey key, std::string islandKey, std::string title,
                                   bool unlocked)
    : BaseIcon(key), islandKey_(std::move(islandKey)), title_(std::move(title)), unlocked_(unlocked) {}

void IslandScenesIcon::addAssetsRequired() {
    BaseIcon::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::sceneSelectorLocationTile());
}

void IslandScenesIcon::onAssetsArrived() {
    tile_ = getClipAsset(datatypes::VessAssetDescriptorEnum::sceneSelectorLocationTile(), nullptr, false);
    if (tile_) {
        tile_->gotoAndStop(1);
        addChild(tile_);
        // The cast gives null for a missing child or one of another type, and the tile then simply
        // goes without its title.
        if (auto tf = std::dynamic_pointer_cast<platform::TextField>(tile_->getChildByName("text_title"))) {
            tf->setText(title_);
        }
        tile_->setAlpha(unlocked_ ? 1 : LOCKED_ALPHA);
    }
    // Called last, so the tile is already in place when the base reacts.
    BaseIcon::onAssetsArrived();
}

void IslandScenesIcon::dispose() {
    BaseIcon::dispose();
    tile_.reset();
}

} // namespace vess::ui::popups::sceneSelector
