#pragma once

#include <memory>

#include "r51core/assets/IAssetDescriptor.h"

namespace r51core::assets {

class ContentRequestBatch;

// One instance the content manager owes a batch: the descriptor asked for and the batch it
// belongs to. The batch only points back at its requests, so the manager's pending lists are
// what keeps a request alive.
class ContentRequest {
    struct Token {
        explicit Token() = default;
    };

public:
    // A new request, registered with its batch at once.
    [[nodiscard]] static std::shared_ptr<ContentRequest> make(AssetDescriptorPtr ad,
                                                              std::shared_ptr<ContentRequestBatch> batch);
    ContentRequest(Token, AssetDescriptorPtr ad, std::shared_ptr<ContentRequestBatch> batch)
        : ad(std::move(ad)), batch(std::move(batch)) {}

    const AssetDescriptorPtr ad;
    const std::shared_ptr<ContentRequestBatch> batch;
};

} // namespace r51core::assets
