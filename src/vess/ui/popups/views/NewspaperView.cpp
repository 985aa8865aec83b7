/*
 * Opens the newspaper page and covers a slow load with the world loading screen.
 * addAssetsRequired() starts a delay before it asks for the assets; if the delay ends first, the
 * screen goes up, and onAssetsArrived() or dispose() takes it down. frame_ has to be set before
 * the shared onAssetsArrived() runs, because that method builds the close button and the title
 * from it.
 */
#include "vess/ui/popups/views/NewspaperView.h"

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/ModifiedHeaderPageHolderView.h"

namespace vess::ui::popups {

NewspaperView::NewspaperView(ConstructionKey key) : NewspaperViewShared(key) {}

void NewspaperView::show() {
    (void)PopupManagerBV::instance().showSubviewClassWithHolderView(
        vess::ui::popups::history::SubviewClass::of<NewspaperView>(),
        r51core::assets::WaitingForAssetsSprite::create<ModifiedHeaderPageHolderView>());
}

void NewspaperView::addAssetsRequired() {
    // A repeated call drops the earlier delay, so one at most is pending.
    cancelLoaderDelay();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    loaderDelay_ = platform::MainLoop::instance().callAfter(LOADER_DELAY_MS, [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            // The task has run, so its id is forgotten and cancelLoaderDelay() won't cancel it
            // later.
            loaderDelay_ = 0;
            loaderShown_ = true;
            overlays::WorldLoadingScreen::instance().attachToStage();
        }
    });
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::newspaper());
    NewspaperViewShared::addAssetsRequired();
}

void NewspaperView::cancelLoaderDelay() {
    if (loaderDelay_ != 0) {
        platform::MainLoop::instance().cancel(loaderDelay_);
        loaderDelay_ = 0;
    }
}

void NewspaperView::onAssetsArrived() {
    cancelLoaderDelay();
    // Whether or not it was shown: taking it off is harmless.
    overlays::WorldLoadingScreen::instance().removeFromStage();
    loaderShown_ = false;
    frame_ = getClipAsset(datatypes::VessAssetDescriptorEnum::newspaper(), nullptr, false);
    NewspaperViewShared::onAssetsArrived();
}

void NewspaperView::dispose() {
    if (isDisposed()) {
        return;
    }
    // A page closed while it still waits leaves no spinner behind.
    cancelLoaderDelay();
    // The screen is a shared instance, so it is taken down here only if this page put it up.
    if (loaderShown_) {
        overlays::WorldLoadingScreen::instance().removeFromStage();
        loaderShown_ = false;
    }
    NewspaperViewShared::dispose();
}

} // namespace vess::ui::popups
