/*
 * Creates a request and enters it in its batch, if it has one, before the caller sees it.
 */
#include "r51core/assets/ContentRequest.h"

#include "r51core/assets/ContentRequestBatch.h"

namespace r51core::assets {

std::shared_ptr<ContentRequest> ContentRequest::make(AssetDescriptorPtr ad,
                                                     std::shared_ptr<ContentRequestBatch> batch) {
    // `batch` is copied here, not moved, because the registration below still uses it.
    auto request = std::make_shared<ContentRequest>(Token{}, std::move(ad), batch);
    if (batch) {
        batch->addRequest(*request);
    }
    return request;
}

} // namespace r51core::assets
