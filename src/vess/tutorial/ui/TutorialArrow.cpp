/*
 * Loads the arrow's clip and runs its animation. addAssetsRequired() asks for the art; after that
 * either onAssetsArrived() attaches the clip or a failure is recorded and announced. play() may
 * come before the art, in which case it waits for the downloaded event, and stop() and dispose()
 * both cancel that wait.
 */
#include "vess/tutorial/ui/TutorialArrow.h"

#include "platform/core/DebugOutput.h"
#include "platform/display/MovieClip.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::tutorial::ui {

TutorialArrow::TutorialArrow(ConstructionKey key) : UIComponentSprite(key) {
    // Neither the arrow nor its children may be a mouse target, or the drawing would take taps
    // meant for what lies under it.
    setMouseEnabled(false);
    setMouseChildren(false);
}

TutorialArrow::~TutorialArrow() = default;

void TutorialArrow::addAssetsRequired() {
    // Without a loader (or while instances cannot be made) there is no art to wait for: the arrow stays empty
    // (and says so once ready).
    if (!r51core::assets::AssetsLoaderManager::instance().isInitDone() ||
        !r51core::assets::AssetsContentManager::instance().isActive()) {
        return;
    }
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::tutorialArrow());
}

void TutorialArrow::onAssetsArrived() {
    _arrow = getClipAsset(datatypes::VessAssetDescriptorEnum::tutorialArrow(), nullptr, false);
    if (!_arrow) {
        failed_ = true;
        platform::trace("TutorialArrow: the arrow's clip is not in its library; no arrow is drawn");
        dispatchEvent(platform::Event(ARROW_FAILED_EVENT));
        return;
    }
    // Attached before the event goes out, because a waiting play() starts the clip from inside
    // that dispatch.
    addChild(_arrow);
    dispatchEvent(platform::Event(ARROW_DOWNLOADED_EVENT));
}

void TutorialArrow::assetDownloadingFailed(platform::Event& evt) {
    // Only stop listening to the waiter: the highlight that placed the arrow carries on without it.
    r51core::assets::WaitingForAssetsSprite::assetDownloadingFailed(evt);
    // Set before the event, so a listener that reads failed() already sees true.
    failed_ = true;
    platform::trace("TutorialArrow: the arrow's art failed to load; no arrow is drawn");
    dispatchEvent(platform::Event(ARROW_FAILED_EVENT));
}

void TutorialArrow::play() {
    // Any earlier wait is dropped first, so repeated calls leave at most one listener.
    playWhenDownloaded_ = platform::ScopedListener();
    if (_arrow) {
        _arrow->play();
        playing_ = true;
        return;
    }
    playWhenDownloaded_ = addEventListener(ARROW_DOWNLOADED_EVENT, [this](platform::Event&) {
        playWhenDownloaded_ = platform::ScopedListener();
        if (_arrow) {
            _arrow->play();
            playing_ = true;
        }
    });
}

void TutorialArrow::stop() {
    // Without this, a stop() that came before the art would be undone when the art arrives.
    playWhenDownloaded_ = platform::ScopedListener();
    if (_arrow) {
        _arrow->stop();
    }
    playing_ = false;
}

void TutorialArrow::dispose() {
    playWhenDownloaded_ = platform::ScopedListener();
    UIComponentSprite::dispose();
    _arrow.reset();
}

} // namespace vess::tutorial::ui
