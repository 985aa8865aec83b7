/*
 * Gives the process one descriptor factory, usable directly or through the interface it
 * implements.
 */
#pragma once

#include "platform/core/Singleton.h"
#include "r51core/assets/IAssetsDescriptorManager.h"

namespace r51core::assets {

// The public factory of descriptors; keeps nothing, so it is never reset.
class AssetsDescriptorManager final
    : public platform::Singleton<AssetsDescriptorManager, platform::ProcessReset::Scope::Start,
                                 platform::NothingToReset>,
      public IAssetsDescriptorManager {
public:
    // The default arguments repeat those of the interface. C++ takes defaults from the static type
    // of the call, so change both together, or the same call would mean different things through
    // the two types.
    [[nodiscard]] AssetDescriptorPtr
    makeAssetDescriptor(const std::string& assetID, const std::string& exportName = {},
                        bool ignoreTransform = false, std::optional<AssetAccessEnum> accessType = {},
                        std::optional<AssetLocationEnum> locationOptions = {}, std::uint32_t usageType = 0,
                        bool useWeakReference = true) override;
};

} // namespace r51core::assets
