/*
 * Builds a tile in two waves: first its art is downloaded, then the item's picture is loaded into
 * the art's holder. The spinner spans the second wave, and bitmap caching is switched off and on
 * along with it. The picture's callbacks may come late, so they check that the tile still exists
 * and is not disposed before touching it.
 */
#include "vess/ui/popups/components/BaseCraftTile.h"

#include <stdexcept>
#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"

namespace vess::ui::popups {

BaseCraftTile::BaseCraftTile(ConstructionKey key) : UIComponentSprite(key) {}

std::string BaseCraftTile::getTitle() const {
    throw std::logic_error(ABSTRACT_ERROR);
}

// Called from onAssetsArrived once the art is in, so a subclass lacking its own version throws
// there, not at construction.
std::string BaseCraftTile::getImageUrl() const {
    throw std::logic_error(ABSTRACT_ERROR);
}

void BaseCraftTile::addAssetsRequired() {
    if (assetDesc) {
        addAssetToDownload(assetDesc);
    }
}

void BaseCraftTile::onAssetsArrived() {
    assetUI_ = assetDesc ? getSpriteBitmapCached(assetDesc, nullptr, false) : nullptr;
    if (!assetUI_) {
        platform::trace("BaseCraftTile: no tile art");
        UIComponentSprite::onAssetsArrived();
        return;
    }
    // Null both when the child is missing and when it is not a container; the tile then shows its
    // art without a picture.
    imageHolder_ =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(assetUI_->getChildByName("iconHolder"));
    addChild(assetUI_);
    const std::string url = getImageUrl();
    if (imageHolder_ && !url.empty()) {
        showLoader();
        // Dividing by the scale gives the size in the holder's own coordinates: a holder 120 wide
        // at scale 2 asks for a picture 60 wide. A scale of zero is taken as 1 to avoid dividing
        // by zero.
        const double sx = imageHolder_->scaleX() != 0 ? imageHolder_->scaleX() : 1;
        const double sy = imageHolder_->scaleY() != 0 ? imageHolder_->scaleY() : 1;
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        (void)managers::util::LoadImageUtil::loadImage(
            url, nullptr, imageHolder_, imageHolder_->width() / sx, imageHolder_->height() / sy,
            [this, weak](const std::shared_ptr<platform::Bitmap>& bitmap) {
                if (weak.lock() && !isDisposed()) {
                    onImageLoadComplete(bitmap);
                }
            },
            // The spinner would turn for ever over a picture that never comes.
            [this, weak, url] {
                platform::trace("BaseCraftTile: the picture " + url + " did not load");
                if (weak.lock() && !isDisposed()) {
                    removeLoader();
                }
            },
            managers::util::LoadImageUtil::EXACT_FIT);
    } else if (!imageHolder_) {
        platform::trace("BaseCraftTile: the tile art has no \"iconHolder\"");
    }
    UIComponentSprite::onAssetsArrived();
}

void BaseCraftTile::onImageLoadComplete(const std::shared_ptr<platform::Bitmap>&) {
    removeLoader();
}

void BaseCraftTile::showLoader() {
    // Clears any earlier spinner first, so at most one is tracked.
    removeLoader();
    if (imageHolder_) {
        setCacheAsBitmap(false);
        loader_ = overlays::WorldLoadingScreen::showSimpleLoaderOn(*imageHolder_);
    }
}

void BaseCraftTile::removeLoader() {
    // Without a spinner the caching is left alone, which makes repeated calls harmless.
    if (loader_) {
        overlays::WorldLoadingScreen::removeLoader(loader_);
        loader_.reset();
        setCacheAsBitmap(true);
    }
}

void BaseCraftTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // Taken down before the base is disposed and the holder it sits on is released.
    removeLoader();
    UIComponentSprite::dispose();
    assetUI_.reset();
    imageHolder_.reset();
    unlockMaterialVO_.reset();
    craftRecipe_.reset();
}

} // namespace vess::ui::popups
