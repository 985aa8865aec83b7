#pragma once

#include <memory>

#include "r51core/assets/IAssetDescriptor.h"

namespace platform {
class DisplayObject;
}

namespace r51core::assets {

// An owner of prepared instances (a widget with its waiter): in frame-label mode the content
// manager's synchronous calls answer from it instead of instancing anything.
class IAssetsContentRequester {
public:
    virtual ~IAssetsContentRequester() = default;
    // The instance prepared for that descriptor object, or null.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject>
    getAssetInstance(const AssetDescriptorPtr& ad) = 0;
};

} // namespace r51core::assets
