#pragma once

#include <memory>

#include "r51core/assets/IAssetDescriptor.h"

namespace platform {
class DisplayObject;
}

namespace r51core::assets {

// The content manager's batch of instance requests, as a waiter holds it (see
// IAssetsContentManagerSeam).
class IContentRequestBatchSeam {
public:
    virtual ~IContentRequestBatchSeam() = default;

    // Every request was served and the batch called back.
    [[nodiscard]] virtual bool complete() const = 0;
    // A request found nothing (a label or class its library lacks, a library not loaded): the
    // batch called back without that instance, and its owner counts the asset as failed.
    [[nodiscard]] virtual bool failed() const = 0;
    [[nodiscard]] virtual bool canceled() const = 0;
    // From now on the batch serves nothing and never calls back; its content is dropped.
    virtual void cancel() = 0;
    // Drops the content and the callback.
    virtual void dispose() = 0;
    // Takes out the next instance made for this descriptor object. Throws "attempting getContent
    // from a canceled requestBatch" once cancelled, and "Related content already retrieved, or not
    // found [<asset id>] [<unique id>]" when none is left.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject>
    getContent(const AssetDescriptorPtr& ad) = 0;
};

} // namespace r51core::assets
