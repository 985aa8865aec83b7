#pragma once

#include <memory>

#include "r51core/assets/IAssetDescriptor.h"

namespace platform {
class DisplayObject;
}

namespace r51core::assets {

// An owner of prepared instances (a waiting widget): in frame-label mode the content manager
// answers a widget's synchronous request for an instance by asking the widget itself.
class IAssetsContentRequester {
public:
    virtual ~IAssetsContentRequester() = default;
    // The next instance prepared for this descriptor object, or null.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject>
    getAssetInstance(const AssetDescriptorPtr& ad) = 0;
};

} // namespace r51core::assets
