#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "r51core/assets/AssetAccessEnum.h"
#include "r51core/assets/AssetLocationEnum.h"

namespace r51core::assets {

class IAssetDescriptor;
using AssetDescriptorPtr = std::shared_ptr<const IAssetDescriptor>;

// The read-only name of one file (and optionally one symbol in it) that the pipeline loads.
class IAssetDescriptor {
public:
    virtual ~IAssetDescriptor() = default;

    [[nodiscard]] virtual const std::string& uniqueID() const = 0;
    [[nodiscard]] virtual const std::string& assetID() const = 0;
    // Empty when the descriptor names the whole file (null and "" are the same).
    [[nodiscard]] virtual const std::string& exportName() const = 0;
    [[nodiscard]] virtual bool ignoreTransform() const = 0;
    [[nodiscard]] virtual std::uint32_t usageType() const = 0;
    [[nodiscard]] virtual AssetAccessEnum accessType() const = 0;
    [[nodiscard]] virtual AssetLocationEnum locationOptions() const = 0;
    [[nodiscard]] virtual AssetDescriptorPtr
    makeInstanceDescriptor(const std::string& exportName, std::optional<AssetAccessEnum> accessType = {},
                           std::uint32_t usageType = 0, bool useWeakReference = true) const = 0;
    [[nodiscard]] virtual bool useWeakReference() const = 0;
};

} // namespace r51core::assets
