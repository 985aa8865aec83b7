/*
 * Lets a test decide when requested instances arrive. A request becomes a batch that stays open
 * until frame() fills its queues with named sprites and calls back; getContent then hands them out
 * one at a time. The manager appends each batch to a shared list that frame() walks, and removes
 * none, so a test can still inspect finished ones.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/content/IAssetsContentManagerSeam.h"

namespace assettest {

// A batch that holds what the double made, per descriptor object, in the order it was made.
class BatchDouble : public r51core::assets::IContentRequestBatchSeam {
public:
    r51core::assets::IAssetsContentManagerSeam::BatchCallback callback;
    std::vector<r51core::assets::AssetDescriptorPtr> requested;
    // Keyed by the descriptor's address, so getContent needs the very object that was requested,
    // not an equal one. An object listed twice gets two instances: two calls succeed and the third
    // throws.
    std::map<const r51core::assets::IAssetDescriptor*, std::deque<std::shared_ptr<platform::DisplayObject>>>
        content;
    bool complete_ = false;
    bool failed_ = false;
    bool canceled_ = false;
    bool disposed = false;

    [[nodiscard]] bool complete() const override { return complete_; }
    [[nodiscard]] bool failed() const override { return failed_; }
    [[nodiscard]] bool canceled() const override { return canceled_; }
    // Keeps the callback but drops what was not yet collected; the flag makes frame() pass the
    // batch over and getContent throw.
    void cancel() override {
        canceled_ = true;
        content.clear();
    }
    void dispose() override {
        disposed = true;
        content.clear();
        callback = nullptr;
    }
    std::shared_ptr<platform::DisplayObject>
    getContent(const r51core::assets::AssetDescriptorPtr& ad) override {
        if (canceled_) {
            throw platform::Error("attempting getContent from a canceled requestBatch");
        }
        auto it = content.find(ad.get());
        // A queue emptied by earlier calls stays in the map, so both checks are needed: front() on
        // an empty deque is undefined.
        if (it == content.end() || it->second.empty()) {
            throw platform::Error("Related content already retrieved, or not found [" + ad->assetID() +
                                  "] [" + ad->uniqueID() + "]");
        }
        auto instance = it->second.front();
        it->second.pop_front();
        return instance;
    }
};

// The content manager in frame-label mode, serving its batches when the test says a frame passed.
// Symbols named in `missing` (by unique id) are not found: their batch reports the failure.
class ContentManagerDouble : public r51core::assets::IAssetsContentManagerSeam {
public:
    bool frameLabels = true;
    std::vector<std::shared_ptr<BatchDouble>> batches;
    std::set<std::string> missing;
    std::vector<std::string> options;

    [[nodiscard]] bool treatExportNamesAsFrameLabels() const override { return frameLabels; }
    std::shared_ptr<r51core::assets::IContentRequestBatchSeam>
    requestInstancesByFrameLabel(BatchCallback callback,
                                 const std::vector<r51core::assets::AssetDescriptorPtr>& ads) override {
        auto batch = std::make_shared<BatchDouble>();
        batch->callback = std::move(callback);
        for (const auto& ad : ads) {
            // A descriptor without an export name names no symbol to instantiate, so it adds
            // nothing to wait for.
            if (!ad->exportName().empty()) {
                batch->requested.push_back(ad);
            }
        }
        batches.push_back(batch);
        // With nothing to wait for, the callback runs before the caller has the returned batch.
        // frame() skips empty batches, so no second call follows.
        if (batch->requested.empty() && batch->callback) {
            batch->callback(batch);
        }
        return batch;
    }
    void setAllowAutoBitmapCaching(bool on) override {
        options.push_back(std::string("allowAutoBitmapCaching=") + (on ? "true" : "false"));
    }
    void setRetrieveImmediately(bool on) override {
        options.push_back(std::string("retrieveImmediately=") + (on ? "true" : "false"));
    }

    // One frame: every open batch that is not cancelled is served and calls back.
    void frame() {
        for (const auto& batch : batches) {
            if (batch->canceled_ || batch->complete_ || batch->failed_ || batch->requested.empty()) {
                continue;
            }
            for (const auto& ad : batch->requested) {
                if (missing.count(ad->uniqueID()) != 0) {
                    // One missing symbol fails the whole batch, yet the loop goes on: of A, B and
                    // C with B missing, A and C still get content.
                    batch->failed_ = true;
                    continue;
                }
                auto instance = std::make_shared<platform::Sprite>();
                instance->setName(ad->exportName());
                batch->content[ad.get()].push_back(instance);
            }
            // Set before the callback, so that it sees the final state.
            batch->complete_ = !batch->failed_;
            if (batch->callback) {
                batch->callback(batch);
            }
        }
    }
};

} // namespace assettest
