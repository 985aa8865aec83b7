/*
 * Loads a kingdom's picture into its holder art in two stages: the holder arrives as a required
 * asset, then the picture is asked for from its address. Either onImageComplete or onImageFailed
 * ends the second stage, and both take the spinner down. The finished callback is given up on
 * success, failure and dispose alike, so it cannot run a second time.
 */
#include "vess/ui/popups/components/KingdomPreview.h"

#include <string>
#include <utility>

#include "backend/VO/IslandTypeVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"

namespace vess::ui::popups {

KingdomPreview::KingdomPreview(ConstructionKey key, Island island, Loaded onImageLoaded_,
                               r51core::assets::AssetDescriptorPtr assetDescriptor)
    : UIComponentSprite(key), onImageLoaded(std::move(onImageLoaded_)), island_(std::move(island)),
      assetDescriptor_(assetDescriptor ? std::move(assetDescriptor)
                                       : datatypes::VessAssetDescriptorEnum::kingdomPreviewHolder()) {}

void KingdomPreview::addAssetsRequired() {
    addAssetToDownload(assetDescriptor_);
}

void KingdomPreview::onAssetsArrived() {
    // A plain instance: the holder may be animated.
    auto art = getSpriteAsset(assetDescriptor_, nullptr, false);
    // Without holder art the base is still told of the arrival, so the widget carries on empty; no
    // picture is asked for and the callback does not run.
    if (!art) {
        platform::trace("KingdomPreview: no holder art; the kingdom shows no picture");
        UIComponentSprite::onAssetsArrived();
        return;
    }
    holder_ = art;
    addChildAt(art, 0);
    UIComponentSprite::onAssetsArrived();
    loadKingdomImage(holder_);
}

void KingdomPreview::loadKingdomImage(const std::shared_ptr<platform::DisplayObjectContainer>& holder) {
    const std::string url = island_ ? island_->imagePath() : std::string();
    if (url.empty() || !holder) {
        platform::trace("KingdomPreview: the kingdom has no picture");
        return;
    }
    // Falls back to the whole holder when the art has no child of that name, or has one that
    // cannot hold children.
    auto inner =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName("holder"));
    auto target = inner ? inner : holder;
    // The picture is bounded by the holder child as authored: its own scale does not count.
    const double sx = target->scaleX() != 0 ? target->scaleX() : 1;
    // A scale of zero counts as 1, which keeps the divisions below defined. A target 150 wide at
    // scale 0.5 gives a bound of 300.
    const double sy = target->scaleY() != 0 ? target->scaleY() : 1;
    const double w = target->width() / sx;
    const double h = target->height() / sy;
    // Shown before the request, so that an answer arriving at once finds a spinner to remove.
    showLoader();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    bitmap_ = managers::util::LoadImageUtil::loadImage(
        url, nullptr, target, w, h,
        [this, weak](const std::shared_ptr<platform::Bitmap>& bmp) {
            // The weak reference is tested first, because isDisposed may only be called on a
            // widget that still exists.
            if (weak.lock() && !isDisposed()) {
                onImageComplete(bmp);
            }
        },
        [this, weak, url] {
            platform::trace("KingdomPreview: the picture " + url + " did not load");
            if (weak.lock() && !isDisposed()) {
                onImageFailed();
            }
        });
}

void KingdomPreview::onImageComplete(const std::shared_ptr<platform::Bitmap>& bitmap) {
    // A null picture keeps the bitmap that the load call returned.
    if (bitmap) {
        bitmap_ = bitmap;
    }
    removeLoader();
    loaded_ = true;
    invalidate();
    // The member is emptied before the call, so the callback may dispose this preview or complete
    // it again without being run twice.
    if (auto done = std::exchange(onImageLoaded, nullptr)) {
        done(*this);
    }
}

void KingdomPreview::onImageFailed() {
    removeLoader();
    onImageLoaded = nullptr;
}

void KingdomPreview::showLoader() {
    // Clears an earlier spinner first: loader_ holds just one, and a second would leave the first
    // with nothing to remove it.
    removeLoader();
    if (holder_) {
        loader_ = overlays::WorldLoadingScreen::showSimpleLoaderOn(*holder_);
    }
}

void KingdomPreview::removeLoader() {
    if (loader_) {
        overlays::WorldLoadingScreen::removeLoader(loader_);
        loader_.reset();
    }
}

void KingdomPreview::dispose() {
    // Makes a repeated dispose harmless to the steps below. The spinner goes while the holder it
    // was put on is still held.
    if (isDisposed()) {
        return;
    }
    removeLoader();
    onImageLoaded = nullptr;
    UIComponentSprite::dispose();
    island_.reset();
    holder_.reset();
    assetDescriptor_.reset();
    bitmap_.reset();
}

} // namespace vess::ui::popups
