/*
 * Drives the waiting of an object that has no display: it declares its assets, starts the waiter
 * and becomes ready when the instances are made. The waiter is shared and may outlive this object,
 * so a null `waiter` marks the end of waiting here.
 */
#include "r51core/assets/content/WaitingForAssetsGenericObject.h"

#include "platform/core/Event.h"

namespace r51core::assets {

WaitingForAssetsGenericObject::WaitingForAssetsGenericObject(ConstructionKey)
    : waiter(AssetWaiter::create()) {}

WaitingForAssetsGenericObject::~WaitingForAssetsGenericObject() = default;

void WaitingForAssetsGenericObject::runConstructorSteps() {
    addAssetsRequired();
    // Listening must come before the start: with no assets declared, the waiter reports completion
    // inside startDownloadingAssets.
    waiter->addEventListener(AssetWaiter::INSTANCES_COMPLETE_EVENT, this,
                             &WaitingForAssetsGenericObject::onInstancesComplete, false, LISTENER_PRIORITY,
                             true);
    waiter->startDownloadingAssets();
}

void WaitingForAssetsGenericObject::onInstancesComplete(platform::Event&) {
    // Set first, so that the hook already sees isAllReady() as true.
    isAllReady_ = true;
    onAssetsArrived();
}

void WaitingForAssetsGenericObject::addAssetToDownload(const AssetDescriptorPtr& ad) {
    if (waiter) {
        waiter->addAssetToDownload(ad);
    }
}

std::shared_ptr<platform::DisplayObject>
WaitingForAssetsGenericObject::getAssetInstance(const AssetDescriptorPtr& ad) {
    return waiter ? waiter->getAssetInstance(ad) : nullptr;
}

void WaitingForAssetsGenericObject::clearWaiter() {
    if (!waiter) {
        return;
    }
    waiter->removeEventListener(AssetWaiter::INSTANCES_COMPLETE_EVENT, this,
                                &WaitingForAssetsGenericObject::onInstancesComplete);
    // Cancelling drops the instances not yet taken, so take them before clearing the waiter.
    waiter->cancelInstantiation();
    waiter.reset();
}

void WaitingForAssetsGenericObject::dispose() {
    if (isDisposed) {
        return;
    }
    clearWaiter();
    isDisposed = true;
}

} // namespace r51core::assets
