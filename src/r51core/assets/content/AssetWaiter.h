#pragma once

#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "r51core/assets/IAssetDescriptor.h"

namespace platform {
class DisplayObject;
}

namespace r51core::assets {

class ContentRequestBatch;
class IAssetsLoaderManager;

// Waits for one owner's assets: hands the declared descriptors to the loader manager's main
// category, and once it reports them loaded asks the content manager for their instances, which
// it then hands out one by one. Events, in order: "download_complete_event", then either
// "instances_complete_event" or, when a file or an instance could not be had,
// "download_failed_event". Once disposed it does nothing, late callbacks included.
class AssetWaiter : public platform::EventDispatcher, public std::enable_shared_from_this<AssetWaiter> {
    struct Token {
        explicit Token() = default;
    };

public:
    static constexpr const char* DOWNLOAD_COMPLETE_EVENT = "download_complete_event";
    static constexpr const char* INSTANCES_COMPLETE_EVENT = "instances_complete_event";
    static constexpr const char* DOWNLOAD_FAILED_EVENT = "download_failed_event";

    // Takes the loader manager singleton. Shared ownership lets the loader manager's and the
    // content manager's callbacks find out that the waiter is gone.
    [[nodiscard]] static std::shared_ptr<AssetWaiter> create();
    explicit AssetWaiter(Token);

    void addAssetToDownload(const AssetDescriptorPtr& ad);
    void startDownloadingAssets();
    // The current batch is never served and never calls back.
    void cancelInstantiation();
    // Null when disposed, for no descriptor, or before the batch completed; otherwise the batch's
    // next instance for this descriptor object (which throws when none is left).
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> getAssetInstance(const AssetDescriptorPtr& ad);
    void dispose();
    [[nodiscard]] bool isDisposed() const { return isDisposed_; }

private:
    void onDownloadComplete();
    void onDownloadFailed();
    void instantiate();
    void onInstancesMade(const std::shared_ptr<ContentRequestBatch>& batch);
    void dispatch(const char* type);

    std::vector<AssetDescriptorPtr> resourceToDownloadList_;
    std::vector<AssetDescriptorPtr> listAssets_;
    std::shared_ptr<ContentRequestBatch> contentRequestBatch_;
    IAssetsLoaderManager* ALM_;
    bool isDisposed_ = false;
};

} // namespace r51core::assets
