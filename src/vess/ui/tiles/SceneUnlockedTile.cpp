/*
 * Reveals a newly unlocked scene in two separately requested parts, a picture and an animation,
 * and reports the end of each by an event. show() loads the picture and ends in imageSettled();
 * startUnlockAnimation() plays the lock, then the banner, and ends in onBannerShown(). Requests
 * made before the art has come are kept in two pending flags, which onAssetsArrived() carries out
 * and assetDownloadingFailed() answers with the bare events. The scene must be set before show(),
 * which otherwise settles without a picture.
 */
#include "vess/ui/tiles/SceneUnlockedTile.h"

#include <utility>

#include "backend/VO/SceneVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::ui {

using datatypes::VessAssetDescriptorEnum;

void SceneUnlockedTile::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    addAssetToDownloadBatch(
        {VessAssetDescriptorEnum::sceneUnlockTile(), VessAssetDescriptorEnum::lockIcon()});
}

void SceneUnlockedTile::onAssetsArrived() {
    UIComponentSprite::onAssetsArrived();
    art_ = getClipAsset(VessAssetDescriptorEnum::sceneUnlockTile(), nullptr, false);
    if (!art_) {
        return;
    }
    // Hidden until imageSettled(), so the tile does not appear with an empty picture holder while
    // the image loads.
    art_->setVisible(false);
    addChild(art_);
    lock_ = getClipAsset(VessAssetDescriptorEnum::lockIcon(), nullptr, false);
    if (lock_) {
        art_->addChild(lock_);
        // Centres the lock in the art: with art 400 wide and a lock 100 wide, x becomes 150.
        lock_->setX((art_->width() - lock_->width()) / 2);
        lock_->setY((art_->height() - lock_->height()) / 2);
    }
    if (auto banner = newBanner()) {
        banner->gotoAndStop(1);
    }
    // The exchange clears the flag before the call, so a remembered request is carried out once.
    // The picture is asked for first, but the animation does not wait for it to load.
    if (std::exchange(showPending_, false)) {
        show();
    }
    if (std::exchange(unlockPending_, false)) {
        startUnlockAnimation();
    }
}

void SceneUnlockedTile::assetDownloadingFailed(platform::Event& evt) {
    UIComponentSprite::assetDownloadingFailed(evt);
    // Set before the pending requests are answered; from here on show() and startUnlockAnimation()
    // report at once instead of waiting for art that will not come.
    artFailed_ = true;
    if (std::exchange(showPending_, false)) {
        imageSettled();
    }
    if (std::exchange(unlockPending_, false)) {
        onBannerShown();
    }
}

// Looked up afresh on each call; null when there is no art or when the child is missing or not a
// movie clip.
std::shared_ptr<platform::MovieClip> SceneUnlockedTile::newBanner() const {
    return art_ ? std::dynamic_pointer_cast<platform::MovieClip>(art_->getChildByName("newBanner")) : nullptr;
}

void SceneUnlockedTile::show() {
    if (isDisposed()) {
        return;
    }
    if (!art_) {
        // Remembered until the art comes: the overlay that asks waits for the picture's event.
        showPending_ = !isAllReady() && !artFailed_;
        if (!showPending_) {
            imageSettled();
        }
        return;
    }
    auto holder =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art_->getChildByName("imageHolder"));
    if (!scene_ || !holder) {
        imageSettled();
        return;
    }
    if (image_ && image_->parent() != nullptr) {
        image_->parent()->removeChild(image_.get());
    }
    image_ = std::make_shared<platform::Bitmap>();
    const auto bitmap = image_;
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    // Runs on success and failure alike. When show() is called again during a load, image_ points
    // to the newer bitmap, so the older load's answer is dropped and does not announce the wrong
    // picture.
    auto settled = [this, weak, bitmap] {
        if (!weak.expired() && !isDisposed() && image_ == bitmap) {
            imageSettled();
        }
    };
    managers::util::LoadImageUtil::loadImage(
        scene_->thumb_url_unlock(), image_, holder, holder->width(), holder->height(),
        [settled](const std::shared_ptr<platform::Bitmap>&) { settled(); }, settled,
        managers::util::LoadImageUtil::EXACT_FIT);
}

// Also called without art, in which case just the event goes out. The art is made visible first,
// so listeners find the tile already shown.
void SceneUnlockedTile::imageSettled() {
    if (art_) {
        art_->setVisible(true);
    }
    platform::Event loaded(EVENT_SCENE_IMAGE_LOADED);
    dispatchEvent(loaded);
}

// Withdraws a show still waiting for the art, which would otherwise bring the tile up on arrival.
// A pending unlock animation is left as it is.
void SceneUnlockedTile::hide() {
    showPending_ = false;
    if (art_) {
        art_->setVisible(false);
    }
}

void SceneUnlockedTile::startUnlockAnimation() {
    if (isDisposed()) {
        return;
    }
    if (!art_) {
        unlockPending_ = !isAllReady() && !artFailed_;
        if (!unlockPending_) {
            onBannerShown();
        }
        return;
    }
    // A lock that is missing or has a single frame has nothing to play, so the sequence moves
    // straight on to the banner.
    if (!lock_ || lock_->totalFrames() <= 1) {
        onLockOpened();
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    // Frame scripts count from 0 while gotoAndPlay() counts from 1: for a lock of 30 frames the
    // script sits at index 29, which is frame 30.
    lock_->addFrameScript(lock_->totalFrames() - 1, [this, weak] {
        if (!weak.expired() && !isDisposed()) {
            onLockOpened();
        }
    });
    lock_->gotoAndPlay(1);
}

void SceneUnlockedTile::onLockOpened() {
    // The script is taken off and the clip stopped, so the lock does not loop round and open a
    // second time.
    if (lock_) {
        lock_->addFrameScript(lock_->totalFrames() - 1, nullptr);
        lock_->stop();
        lock_->setVisible(false);
    }
    auto banner = newBanner();
    // The banner plays on from frame 2, so with two frames or fewer there is no movement to wait
    // for: it goes to its last frame and completion is reported directly.
    if (!banner || banner->totalFrames() <= 2) {
        if (banner) {
            banner->gotoAndStop(banner->totalFrames());
        }
        onBannerShown();
        return;
    }
    banner->gotoAndStop(2);
    if (auto face =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(banner->getChildByName("banner"))) {
        if (auto text = std::dynamic_pointer_cast<platform::TextField>(face->getChildByName("text"))) {
            // The width is read before the translated text goes in, so the field's original width
            // is the limit to shrink to.
            const double width = text->width();
            text->setText(r51core::managers::I18nManager::instance().getGenericText("NEW_TEXT"));
            GameText::shrinkTextSizeToWidth(*text, width);
        }
    }
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    banner->addFrameScript(banner->totalFrames() - 1, [this, weak] {
        if (!weak.expired() && !isDisposed()) {
            onBannerShown();
        }
    });
    banner->play();
}

// The common end of the sequence, reached after the banner has played, when it is too short to
// play, and when the art is unavailable. The banner is stopped on its last frame before listeners
// hear of it.
void SceneUnlockedTile::onBannerShown() {
    if (auto banner = newBanner()) {
        banner->addFrameScript(banner->totalFrames() - 1, nullptr);
        banner->stop();
    }
    platform::Event done(EVENT_ANIMATION_COMPLETED);
    dispatchEvent(done);
}

void SceneUnlockedTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // The frame scripts capture this tile, so they are removed and the clips stopped before the
    // base class takes the tile down.
    if (lock_) {
        lock_->addFrameScript(lock_->totalFrames() - 1, nullptr);
        lock_->stop();
    }
    if (auto banner = newBanner()) {
        banner->addFrameScript(banner->totalFrames() - 1, nullptr);
        banner->stop();
    }
    if (image_ && image_->parent() != nullptr) {
        image_->parent()->removeChild(image_.get());
    }
    image_.reset();
    scene_.reset();
    UIComponentSprite::dispose();
}

} // namespace vess::ui
