/*
 * Loads one picture for a card and holds the card's readiness until that load ends. `render`
 * builds the address and starts the load through `loadImage`; the success and failure callbacks
 * both clear `loading_` and release the hold taken in the constructor. `tileWidth` follows the
 * state of `bitmap_`, so the layout width changes once the picture is in.
 */
#include "vess/crafts/ui/tiles/preview/CraftHiddenTile.h"

#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Point.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/managers/util/LoadImageUtil.h"

namespace vess::crafts::ui::tiles::preview {

CraftHiddenTile::CraftHiddenTile(ConstructionKey key) : UITile(key) {
    // The sheet and the page wait for the card's picture, whatever becomes of its load.
    assetArrivalPaused_ = true;
    setMouseEnabled(false);
    setMouseChildren(false);
}

vess::ui::TileCreationData CraftHiddenTile::creationData(const std::string& folder) {
    return {[] { return r51core::assets::WaitingForAssetsSprite::create<CraftHiddenTile>(); },
            platform::amf::Value(folder)};
}

void CraftHiddenTile::render(const platform::amf::Value& data) {
    UITile::render(data);
    // The folder "cards/" gives "cards/Hidden.jxr"; data that is not a string gives just
    // "Hidden.jxr".
    url_ = (data.isString() ? data.asString() : std::string()) + IMAGE_NAME + IMAGE_EXTENSION;
    // New data keeps a picture already loaded.
    if (bitmap_ && bitmap_->bitmapData()) {
        return;
    }
    loadImage();
}

void CraftHiddenTile::loadImage() {
    // A second `render` during a load starts no other. After a failure the flag is down and the
    // bitmap has no data, so the next `render` tries again.
    if (loading_ || isDisposed()) {
        return;
    }
    loadImageURL(url_, std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this()));
}

void CraftHiddenTile::loadImageURL(const std::string& url,
                                   const std::shared_ptr<platform::DisplayObjectContainer>& holder) {
    // Raised before the call: a callback that came at once would clear it, and raising it
    // afterwards would leave it stuck.
    loading_ = true;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The current bitmap is passed in and the result replaces it. With a `scaleFactor` of 2 the
    // offset is 34 down.
    bitmap_ = vess::managers::util::LoadImageUtil::loadImage(
        url, bitmap_, holder, 0, 0,
        [this, weak](const std::shared_ptr<platform::Bitmap>& bitmap) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onImageLoaded(bitmap);
            }
        },
        [this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onImageError();
            }
        },
        vess::managers::util::LoadImageUtil::NO_SCALE, platform::Point(0, IMAGE_TOP * scaleFactor), false, 1);
}

void CraftHiddenTile::onImageLoaded(const std::shared_ptr<platform::Bitmap>&) {
    loading_ = false;
    setAssetArrivalPaused(false);
}

void CraftHiddenTile::onImageError() {
    loading_ = false;
    setAssetArrivalPaused(false);
}

double CraftHiddenTile::tileWidth() const {
    if (!bitmap_) {
        return UITile::tileWidth();
    }
    // A loaded picture 300 wide gives a tile width of 50.
    return bitmap_->bitmapData() ? bitmap_->width() / 6 : 0;
}

void CraftHiddenTile::dispose() {
    if (isDisposed()) {
        return;
    }
    UITile::dispose();
    bitmap_.reset();
}

} // namespace vess::crafts::ui::tiles::preview
