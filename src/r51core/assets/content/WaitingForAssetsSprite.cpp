/*
 * Moves a sprite from declared assets to a built display. The factory runs the declaring hook and
 * then the download; the waiter's events lead either to the failure handler or to readiness, the
 * building hook, the queued callbacks and an optional disposal, in that order. Both outcomes end
 * the listening, and disposal drops the waiter and any callbacks left.
 */
#include "r51core/assets/content/WaitingForAssetsSprite.h"

#include "platform/core/Event.h"

namespace r51core::assets {

WaitingForAssetsSprite::WaitingForAssetsSprite(ConstructionKey) : waiter(AssetWaiter::create()) {}

WaitingForAssetsSprite::~WaitingForAssetsSprite() = default;

void WaitingForAssetsSprite::runConstructorSteps() {
    addAssetsRequired();
    startDownloadingAssets();
}

void WaitingForAssetsSprite::addAssetToDownload(const AssetDescriptorPtr& ad) {
    if (waiter) {
        waiter->addAssetToDownload(ad);
    }
}

// Subscribes before starting, because the waiter may report its result before its start call
// returns.
void WaitingForAssetsSprite::startDownloadingAssets() {
    if (!waiter) {
        return;
    }
    // Weak: the waiter never keeps its owner alive.
    waiter->addEventListener(AssetWaiter::INSTANCES_COMPLETE_EVENT, this,
                             &WaitingForAssetsSprite::onAssetsAndInstancesComplete, false, LISTENER_PRIORITY,
                             true);
    waiter->addEventListener(AssetWaiter::DOWNLOAD_FAILED_EVENT, this,
                             &WaitingForAssetsSprite::assetDownloadingFailed, false, LISTENER_PRIORITY, true);
    waiter->startDownloadingAssets();
}

void WaitingForAssetsSprite::unsubscribe() {
    if (!waiter) {
        return;
    }
    waiter->removeEventListener(AssetWaiter::INSTANCES_COMPLETE_EVENT, this,
                                &WaitingForAssetsSprite::onAssetsAndInstancesComplete);
    waiter->removeEventListener(AssetWaiter::DOWNLOAD_FAILED_EVENT, this,
                                &WaitingForAssetsSprite::assetDownloadingFailed);
}

// Leaves isAllReady_ false and the queued callbacks unrun; the waiter itself is kept.
void WaitingForAssetsSprite::assetDownloadingFailed(platform::Event&) {
    unsubscribe();
}

void WaitingForAssetsSprite::onAssetsAndInstancesComplete(platform::Event&) {
    unsubscribe();
    // Set before the hook and the callbacks, so a completion callback added by either runs at once
    // instead of being queued.
    isAllReady_ = true;
    onAssetsArrived();
    triggerCompletionCallbacks();
    if (autoDispose_) {
        // This runs inside the waiter's own dispatch; the waiter holds a reference to itself
        // there, so releasing ours does not destroy it midway.
        dispose();
    }
}

void WaitingForAssetsSprite::triggerCompletionCallbacks() {
    // Newest first; a callback added meanwhile (to a sprite that is not ready) joins the run.
    while (onCompleteCallbacks_ && !onCompleteCallbacks_->empty()) {
        // Taken out of the queue before it runs, because it may dispose the sprite and so reset
        // the queue. With A, B and C queued, C runs first; if B then disposes the sprite, the loop
        // ends and A never runs.
        auto callback = std::move(onCompleteCallbacks_->back());
        onCompleteCallbacks_->pop_back();
        if (callback) {
            callback();
        }
    }
}

void WaitingForAssetsSprite::addCompletionCallback(std::function<void()> callback) {
    if (isAllReady_) {
        if (callback) {
            callback();
        }
        return;
    }
    if (!onCompleteCallbacks_) {
        onCompleteCallbacks_.emplace();
    }
    onCompleteCallbacks_->push_back(std::move(callback));
}

void WaitingForAssetsSprite::setAutoDispose() {
    autoDispose_ = true;
    if (isAllReady_) {
        dispose();
    }
}

std::shared_ptr<platform::DisplayObject>
WaitingForAssetsSprite::getAssetInstance(const AssetDescriptorPtr& ad) {
    return waiter ? waiter->getAssetInstance(ad) : nullptr;
}

void WaitingForAssetsSprite::clearWaiter() {
    if (!waiter) {
        return;
    }
    unsubscribe();
    // Unlike the generic object's version, this disposes the waiter, so anyone else holding it
    // gets no further events or instances from it.
    waiter->dispose();
    waiter.reset();
}

void WaitingForAssetsSprite::dispose() {
    // Done before the disposed check, so a repeated call also drops callbacks queued since the
    // first one.
    onCompleteCallbacks_.reset();
    if (isDisposed_) {
        return;
    }
    clearWaiter();
    isDisposed_ = true;
}

} // namespace r51core::assets
