/*
 * Abstract factory that turns a file id, an optional symbol name and loading options into a
 * shared, read-only descriptor.
 */
#pragma once

#include "r51core/assets/IAssetDescriptor.h"

namespace r51core::assets {

// The public descriptor factory.
class IAssetsDescriptorManager {
public:
    virtual ~IAssetsDescriptorManager() = default;
    // An empty `accessType` or `locationOptions` means the caller names no value, which differs
    // from passing any of the enum's values.
    [[nodiscard]] virtual AssetDescriptorPtr
    makeAssetDescriptor(const std::string& assetID, const std::string& exportName = {},
                        bool ignoreTransform = false, std::optional<AssetAccessEnum> accessType = {},
                        std::optional<AssetLocationEnum> locationOptions = {}, std::uint32_t usageType = 0,
                        bool useWeakReference = true) = 0;
};

} // namespace r51core::assets
