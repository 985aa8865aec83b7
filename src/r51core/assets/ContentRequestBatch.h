#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "r51core/assets/IAssetDescriptor.h"

namespace platform {
class DisplayObject;
}

namespace r51core::assets {

class ContentRequest;

// The instances one request call of the content manager collects, and the callback that runs
// once every request is served, dropped or failed. A request that found nothing (a label or class
// the library lacks, a library that is not loaded, an error while serving it) leaves as failed:
// the batch still completes, and its owner reads `failed()` to treat it as a failed asset.
// Always held by std::shared_ptr (the manager's requests hold their batch).
class ContentRequestBatch final : public std::enable_shared_from_this<ContentRequestBatch> {
public:
    using BatchCallback = std::function<void(const std::shared_ptr<ContentRequestBatch>&)>;
    using InstanceCallback = std::function<void(const std::shared_ptr<platform::DisplayObject>&)>;

    // The callback receives the batch.
    explicit ContentRequestBatch(BatchCallback callback);
    // The callback receives the last instance made (null when the request was dropped or failed).
    explicit ContentRequestBatch(InstanceCallback callback);

    // Ignored when cancelled.
    void addRequest(const ContentRequest& request);
    void removeRequest(const ContentRequest& request);
    [[nodiscard]] bool empty() const { return remaining_.empty(); }
    // Ignored when cancelled or for a request the batch no longer holds.
    void fulfill(const ContentRequest& request, std::shared_ptr<platform::DisplayObject> instance);
    void fail(const ContentRequest& request);
    // When nothing remains: complete, and the callback runs (once).
    void checkIfComplete(const std::shared_ptr<platform::DisplayObject>& instance = nullptr);
    // No request and no fulfilment is accepted from now on; the collected content goes.
    void cancel();
    // Drops the collected content and the callback.
    void dispose();
    // Takes out the first instance collected for that descriptor object. Throws when cancelled or
    // when none is left.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> getContent(const AssetDescriptorPtr& ad);
    // The callback with its argument, for a request call that made no request at all.
    void callBack(const std::shared_ptr<platform::DisplayObject>& instance = nullptr);

    [[nodiscard]] bool canceled() const { return canceled_; }
    [[nodiscard]] bool complete() const { return complete_; }
    [[nodiscard]] bool failed() const { return !failed_.empty(); }
    [[nodiscard]] unsigned requestCount() const { return requestCount_; }
    [[nodiscard]] bool returnBatch() const { return returnBatch_; }
    // The descriptors whose request failed, in the order they failed.
    [[nodiscard]] const std::vector<AssetDescriptorPtr>& failedDescriptors() const { return failed_; }
    // Instances left to take for that descriptor object.
    [[nodiscard]] std::size_t contentCount(const AssetDescriptorPtr& ad) const;

private:
    struct Collected {
        AssetDescriptorPtr ad; // keeps the key's object alive
        std::deque<std::shared_ptr<platform::DisplayObject>> instances;
    };

    BatchCallback batchCallback_;
    InstanceCallback instanceCallback_;
    bool returnBatch_ = true;
    std::set<const ContentRequest*> remaining_; // not owned: the manager's pending lists own requests
    // Keyed by the descriptor object itself, not by its ids.
    std::map<const IAssetDescriptor*, Collected> content_;
    std::vector<AssetDescriptorPtr> failed_;
    unsigned requestCount_ = 0;
    bool complete_ = false;
    bool canceled_ = false;
};

} // namespace r51core::assets
