#pragma once

#include "r51core/assets/IAssetDescriptor.h"

namespace r51core::assets {

// The framework's own descriptors, made anew from the launch parameters on every read.
class AssetDescriptorEnum {
public:
    // The downloaded catalogue: its full address, loaded as written.
    [[nodiscard]] static AssetDescriptorPtr catalogAssetsDescriptor();
    // The localised texts of the launch locale.
    [[nodiscard]] static AssetDescriptorPtr i18nAssetsDescriptor();
};

} // namespace r51core::assets
