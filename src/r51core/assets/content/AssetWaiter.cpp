#include "r51core/assets/content/AssetWaiter.h"

#include "platform/core/Event.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/ContentRequestBatch.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/korvex/constants/AssetsLoaderManagerConstants.h"

namespace r51core::assets {

std::shared_ptr<AssetWaiter> AssetWaiter::create() {
    return std::make_shared<AssetWaiter>(Token{});
}

AssetWaiter::AssetWaiter(Token) : ALM_(&AssetsLoaderManager::instance()) {}

void AssetWaiter::addAssetToDownload(const AssetDescriptorPtr& ad) {
    if (!ad || isDisposed_) {
        return;
    }
    resourceToDownloadList_.push_back(ad);
}

void AssetWaiter::startDownloadingAssets() {
    if (isDisposed_) {
        return;
    }
    if (resourceToDownloadList_.empty()) {
        onDownloadComplete();
        return;
    }
    for (const auto& ad : resourceToDownloadList_) {
        listAssets_.push_back(ad);
        ALM_->add(ad);
    }
    resourceToDownloadList_.clear();
    // The loader manager may call back inside start (a finished main category) or on any later
    // frame, by which time the owner may have let the waiter go.
    std::weak_ptr<AssetWaiter> self = weak_from_this();
    ALM_->start(
        [self](platform::Event*) {
            if (auto waiter = self.lock()) {
                waiter->onDownloadComplete();
            }
        },
        [self](platform::Event*) {
            if (auto waiter = self.lock()) {
                waiter->onDownloadFailed();
            }
        },
        AssetsLoaderManagerConstants::DEFAULT_CATEGORY);
}

void AssetWaiter::onDownloadFailed() {
    if (!isDisposed_) {
        dispatch(DOWNLOAD_FAILED_EVENT);
    }
}

void AssetWaiter::onDownloadComplete() {
    if (isDisposed_) {
        return;
    }
    dispatch(DOWNLOAD_COMPLETE_EVENT);
    // A listener of the download may have disposed the waiter.
    if (!isDisposed_) {
        instantiate();
    }
}

void AssetWaiter::instantiate() {
    auto& content = AssetsContentManager::instance();
    if (!content.treatExportNamesAsFrameLabels() || listAssets_.empty()) {
        dispatch(INSTANCES_COMPLETE_EVENT);
        return;
    }
    std::weak_ptr<AssetWaiter> self = weak_from_this();
    auto batch = content.requestInstancesByFrameLabel(
        [self](const std::shared_ptr<ContentRequestBatch>& made) {
            if (auto waiter = self.lock()) {
                waiter->onInstancesMade(made);
            }
        },
        listAssets_);
    if (isDisposed_) {
        // Disposed by a listener of a batch that called back at once: the batch is not kept.
        if (batch) {
            batch->cancel();
            batch->dispose();
        }
        return;
    }
    contentRequestBatch_ = batch;
}

void AssetWaiter::onInstancesMade(const std::shared_ptr<ContentRequestBatch>& batch) {
    if (isDisposed_) {
        return;
    }
    contentRequestBatch_ = batch;
    dispatch(batch && batch->failed() ? DOWNLOAD_FAILED_EVENT : INSTANCES_COMPLETE_EVENT);
}

void AssetWaiter::dispatch(const char* type) {
    // A listener may drop the owner's last reference to the waiter while it dispatches.
    auto keepAlive = shared_from_this();
    dispatchEvent(platform::Event(type));
}

void AssetWaiter::cancelInstantiation() {
    if (contentRequestBatch_) {
        contentRequestBatch_->cancel();
    }
}

std::shared_ptr<platform::DisplayObject> AssetWaiter::getAssetInstance(const AssetDescriptorPtr& ad) {
    if (isDisposed_ || !ad || !contentRequestBatch_ || !contentRequestBatch_->complete()) {
        return nullptr;
    }
    return contentRequestBatch_->getContent(ad);
}

void AssetWaiter::dispose() {
    if (isDisposed_) {
        return;
    }
    isDisposed_ = true;
    if (contentRequestBatch_) {
        contentRequestBatch_->cancel();
        contentRequestBatch_->dispose();
        contentRequestBatch_.reset();
    }
    resourceToDownloadList_.clear();
    listAssets_.clear();
    ALM_ = nullptr;
}

} // namespace r51core::assets
