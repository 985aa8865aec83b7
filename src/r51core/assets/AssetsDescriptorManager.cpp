/*
 * Forwards descriptor creation to AssetDescriptor::makeAssetDescriptor with all seven arguments
 * unchanged; it holds no state and checks nothing itself, so an absent access type or location is
 * passed on as absent for that factory to settle.
 */
#include "r51core/assets/AssetsDescriptorManager.h"

#include "r51core/assets/AssetDescriptor.h"

namespace r51core::assets {

AssetDescriptorPtr
AssetsDescriptorManager::makeAssetDescriptor(const std::string& assetID, const std::string& exportName,
                                             bool ignoreTransform, std::optional<AssetAccessEnum> accessType,
                                             std::optional<AssetLocationEnum> locationOptions,
                                             std::uint32_t usageType, bool useWeakReference) {
    return AssetDescriptor::makeAssetDescriptor(assetID, exportName, ignoreTransform, accessType,
                                                locationOptions, usageType, useWeakReference);
}

} // namespace r51core::assets
