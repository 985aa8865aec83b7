#pragma once

#include "r51core/assets/IAssetDescriptor.h"

namespace r51core::assets {

// An instance of the content manager's placeholder class that wants to know which asset it
// stands in for.
class IAssetPlaceholder {
public:
    virtual ~IAssetPlaceholder() = default;
    virtual void setAssetDescriptor(const AssetDescriptorPtr& ad) = 0;
};

} // namespace r51core::assets
