/*
 * Tracks the open requests of one call, stores the instances that answer them and runs one
 * callback when none is left open. Requests enter through addRequest and leave through fulfill,
 * fail or removeRequest; the first two then test for completion. Cancelling makes later answers
 * count for nothing.
 */
#include "r51core/assets/ContentRequestBatch.h"

#include "platform/core/Error.h"
#include "r51core/assets/ContentRequest.h"

namespace r51core::assets {

ContentRequestBatch::ContentRequestBatch(BatchCallback callback)
    : batchCallback_(std::move(callback)), returnBatch_(true) {}

ContentRequestBatch::ContentRequestBatch(InstanceCallback callback)
    : instanceCallback_(std::move(callback)), returnBatch_(false) {}

void ContentRequestBatch::addRequest(const ContentRequest& request) {
    if (canceled_) {
        return;
    }
    remaining_.insert(&request);
    ++requestCount_;
}

// Only forgets the request: if it was the last one open, the callback waits until checkIfComplete
// is called.
void ContentRequestBatch::removeRequest(const ContentRequest& request) {
    remaining_.erase(&request);
}

void ContentRequestBatch::fulfill(const ContentRequest& request,
                                  std::shared_ptr<platform::DisplayObject> instance) {
    // The erase doubles as the membership test, so a second answer for the same request changes
    // nothing.
    if (canceled_ || remaining_.erase(&request) == 0) {
        return;
    }
    auto& collected = content_[request.ad.get()];
    // The map key is a raw pointer; holding the descriptor here keeps its address from being
    // reused by another one.
    collected.ad = request.ad;
    collected.instances.push_back(instance);
    checkIfComplete(instance);
}

void ContentRequestBatch::fail(const ContentRequest& request) {
    if (canceled_ || remaining_.erase(&request) == 0) {
        return;
    }
    failed_.push_back(request.ad);
    // Passes no instance. With requests A and B, fulfilling A and then failing B completes the
    // batch, and an instance callback gets null although A was made.
    checkIfComplete();
}

void ContentRequestBatch::checkIfComplete(const std::shared_ptr<platform::DisplayObject>& instance) {
    if (!empty() || complete_ || canceled_) {
        return;
    }
    // Set before the callback, which may read complete() or cause another check; that check then
    // stops above instead of calling back twice.
    complete_ = true;
    callBack(instance);
}

void ContentRequestBatch::callBack(const std::shared_ptr<platform::DisplayObject>& instance) {
    // The callback may drop its owner's last reference to this batch.
    auto self = weak_from_this().lock();
    if (returnBatch_) {
        // Runs a copy, since the callback may call dispose(), which empties the member while it
        // would still be executing.
        if (auto cb = batchCallback_) {
            cb(self);
        }
    } else if (auto cb = instanceCallback_) {
        cb(instance);
    }
}

void ContentRequestBatch::cancel() {
    canceled_ = true;
    content_.clear();
}

// Does not refuse later answers by itself, which is why AssetWaiter calls cancel() first.
void ContentRequestBatch::dispose() {
    content_.clear();
    batchCallback_ = nullptr;
    instanceCallback_ = nullptr;
}

std::shared_ptr<platform::DisplayObject> ContentRequestBatch::getContent(const AssetDescriptorPtr& ad) {
    if (canceled_) {
        throw platform::Error("attempting getContent from a canceled requestBatch");
    }
    auto it = ad ? content_.find(ad.get()) : content_.end();
    if (it == content_.end() || it->second.instances.empty()) {
        throw platform::Error("Related content already retrieved, or not found [" +
                              (ad ? ad->assetID() : std::string("null")) + "] [" +
                              (ad ? ad->uniqueID() : std::string("null")) + "]");
    }
    // Oldest first. Two requests for one descriptor object allow two calls; the third finds the
    // emptied entry and throws.
    auto instance = it->second.instances.front();
    it->second.instances.pop_front();
    return instance;
}

std::size_t ContentRequestBatch::contentCount(const AssetDescriptorPtr& ad) const {
    auto it = ad ? content_.find(ad.get()) : content_.end();
    return it == content_.end() ? 0 : it->second.instances.size();
}

} // namespace r51core::assets
