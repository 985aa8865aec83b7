/*
 * Asks for the loading symbol's art, adds the clip as a child when the assets arrive, and lets it
 * go on disposal. loader_ stays null if no clip is delivered, and the code checks for that before
 * each use.
 */
#include "vess/ui/popups/SlowConnectionPopupView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/display/MovieClip.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SlowConnectionPopupView>(
        SlowConnectionPopupView::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

SlowConnectionPopupView::SlowConnectionPopupView(ConstructionKey key) : UIComponentSprite(key) {}

void SlowConnectionPopupView::addAssetsRequired() {
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::LOADING_SYMBOL());
    UIComponentSprite::addAssetsRequired();
}

void SlowConnectionPopupView::onAssetsArrived() {
    loader_ = getClipAsset(datatypes::VessAssetDescriptorEnum::LOADING_SYMBOL(), nullptr, false);
    if (loader_) {
        // Stopped before it is added, so the symbol does not start running on screen.
        loader_->gotoAndStop(1);
        addChild(loader_);
    }
    UIComponentSprite::onAssetsArrived();
}

void SlowConnectionPopupView::dispose() {
    if (loader_) {
        // The display list may still hold the clip after the reset, so it is stopped while the
        // pointer is at hand.
        loader_->stop();
        loader_.reset();
    }
    UIComponentSprite::dispose();
}

} // namespace vess::ui::popups
