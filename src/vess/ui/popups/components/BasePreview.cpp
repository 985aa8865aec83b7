/*
 * Shows a picture centred in a holder, with a row of rewards along the bottom edge. The row and
 * the art are requested first; when the art arrives the holder goes to the back, the row in front,
 * and the picture starts loading. Success and failure both remove the spinner, but only success
 * marks the preview loaded and tells the owner.
 */
#include "vess/ui/popups/components/BasePreview.h"

#include <stdexcept>
#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/components/RewardIconRow.h"

namespace vess::ui::popups {

using managers::util::LoadImageUtil;

// A null descriptor is allowed here; addAssetsRequired replaces it with the default holder art.
BasePreview::BasePreview(ConstructionKey key, Loaded onImageLoadedCB,
                         r51core::assets::AssetDescriptorPtr assetDescriptor)
    : UIComponentSprite(key), onImageLoaded(std::move(onImageLoadedCB)),
      assetDescriptor_(std::move(assetDescriptor)) {}

std::string BasePreview::getImagePath() const {
    throw std::logic_error(ABSTRACT_ERROR);
}

void BasePreview::addAssetsRequired() {
    // Created before the art arrives, so onAssetsArrived has it ready to add.
    rewardsRow_ = r51core::assets::WaitingForAssetsSprite::create<RewardIconRow>();
    if (!assetDescriptor_) {
        assetDescriptor_ = datatypes::VessAssetDescriptorEnum::previewHolder();
    }
    addAssetToDownload(assetDescriptor_);
}

void BasePreview::onAssetsArrived() {
    holder_ = getSpriteBitmapCached(assetDescriptor_, nullptr, false);
    if (!holder_) {
        // Art without the holder: the preview stays empty rather than loading into nothing.
        platform::trace("BasePreview: the art has no preview holder");
        UIComponentSprite::onAssetsArrived();
        return;
    }
    addChildAt(holder_, 0);
    addChild(rewardsRow_);
    UIComponentSprite::onAssetsArrived();
    // Started last, so the holder and the row are already in place however soon the picture comes.
    loadImage(holder_);
}

void BasePreview::loadImage(const std::shared_ptr<platform::Sprite>& holder) {
    const std::string url = getImagePath();
    showLoader();
    // An empty path takes the same exit as a failed load, which also removes the spinner just
    // shown.
    if (url.empty()) {
        onImageFailed(url);
        return;
    }
    const double sx = holder->scaleX() != 0 ? holder->scaleX() : 1;
    const double sy = holder->scaleY() != 0 ? holder->scaleY() : 1;
    // Kept for centring later, in the holder's own coordinates: a width of 300 at scale 1.5 is
    // stored as 200.
    holderWidth_ = holder->width() / sx;
    holderHeight_ = holder->height() / sy;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    bitmap_ = LoadImageUtil::loadImage(
        url, std::make_shared<platform::Bitmap>(), holder, holder->width(), holder->height(),
        [this, weak](const std::shared_ptr<platform::Bitmap>& bmp) {
            if (weak.lock() && !isDisposed()) {
                onImageComplete(bmp);
            }
        },
        [this, weak, url] {
            if (weak.lock() && !isDisposed()) {
                onImageFailed(url);
            }
        });
}

void BasePreview::onImageComplete(const std::shared_ptr<platform::Bitmap>& bitmap) {
    removeLoader();
    // A null bitmap skips only the centring; the preview still counts as loaded and the owner is
    // still told.
    if (bitmap && holder_) {
        // In the holder's own coordinates: its art may scale it.
        bitmap->setX((holderWidth_ - bitmap->width()) / 2);
        bitmap->setY((holderHeight_ - bitmap->height()) / 2);
    }
    imageLoaded_ = true;
    invalidate();
    // The callback is moved out before it runs, so it fires at most once and stays valid even if
    // it disposes this preview.
    if (auto done = std::exchange(onImageLoaded, nullptr)) {
        done(*this);
    }
}

// Leaves imageLoaded_ unset and the owner's callback uncalled.
void BasePreview::onImageFailed(const std::string& url) {
    platform::trace("BasePreview: the picture \"" + url + "\" did not load");
    removeLoader();
}

void BasePreview::showLoader() {
    removeLoader();
    if (!holder_) {
        return;
    }
    // A spinning child would be frozen in the cache.
    setCacheAsBitmap(false);
    loader_ = overlays::WorldLoadingScreen::showSimpleLoaderOn(*holder_);
}

void BasePreview::removeLoader() {
    if (!loader_) {
        return;
    }
    overlays::WorldLoadingScreen::removeLoader(loader_);
    loader_.reset();
    setCacheAsBitmap(true);
}

void BasePreview::updateLayout() {
    UIComponentSprite::updateLayout();
    // Layout can run before the art has arrived, when there is no holder to measure against.
    if (!holder_ || !rewardsRow_) {
        return;
    }
    // Centres the row: a holder at 10 and 200 wide with a row 120 wide gives 10 + 80 / 2 = 50.
    // Vertically, the row's bottom edge sits above the holder's by the scaled padding.
    rewardsRow_->setX(holder_->x() + (holder_->width() - rewardsRow_->width()) / 2);
    rewardsRow_->setY(holder_->y() + holder_->height() - rewardsRow_->height() -
                      REWARDS_BOTTOM_PADDING * scaleFactor);
}

void BasePreview::dispose() {
    removeLoader();
    // Dropped so that the owner is not called once the preview is being disposed.
    onImageLoaded = nullptr;
    UIComponentSprite::dispose();
    bitmap_.reset();
    holder_.reset();
}

} // namespace vess::ui::popups
