#pragma once

#include <memory>

#include "r51core/assets/IAssetDescriptor.h"
#include "r51core/assets/loading/WeakValue.h"

namespace r51core::assets {

// One entry of the memory cache.
struct AssetCacheReference {
    AssetDescriptorPtr ad;
    bool useWeak = false;
    bool temporarilyStrong = false;
    // Owned by the entry: a timer of a replaced entry dies with it.
    std::unique_ptr<WeakValue> value = std::make_unique<WeakValue>();
};

} // namespace r51core::assets
