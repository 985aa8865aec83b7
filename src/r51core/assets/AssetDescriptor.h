#pragma once

#include "r51core/assets/IAssetDescriptor.h"

namespace r51core::assets {

class AssetsDescriptorManager;

// The one implementation of IAssetDescriptor: set once at creation, never changed. Made only by
// the factory (AssetsDescriptorManager, or makeAssetDescriptor for the framework's own code).
class AssetDescriptor final : public IAssetDescriptor {
    struct Token {
        explicit Token() = default;
    };

public:
    // Reserved to the framework's asset code and the game's asset table.
    [[nodiscard]] static AssetDescriptorPtr
    makeAssetDescriptor(const std::string& assetID, const std::string& exportName = {},
                        bool ignoreTransform = false, std::optional<AssetAccessEnum> accessType = {},
                        std::optional<AssetLocationEnum> locationOptions = {}, std::uint32_t usageType = 0,
                        bool useWeakReference = true);

    // Public for make_shared only: the token cannot be made outside this class.
    AssetDescriptor(Token, std::string assetID, std::string exportName, bool ignoreTransform,
                    AssetAccessEnum accessType, AssetLocationEnum locationOptions, std::uint32_t usageType,
                    bool useWeakReference);

    [[nodiscard]] const std::string& uniqueID() const override { return uniqueID_; }
    [[nodiscard]] const std::string& assetID() const override { return assetID_; }
    [[nodiscard]] const std::string& exportName() const override { return exportName_; }
    [[nodiscard]] bool ignoreTransform() const override { return ignoreTransform_; }
    [[nodiscard]] std::uint32_t usageType() const override { return usageType_; }
    [[nodiscard]] AssetAccessEnum accessType() const override { return accessType_; }
    [[nodiscard]] AssetLocationEnum locationOptions() const override { return locationOptions_; }
    [[nodiscard]] AssetDescriptorPtr makeInstanceDescriptor(const std::string& exportName,
                                                            std::optional<AssetAccessEnum> accessType = {},
                                                            std::uint32_t usageType = 0,
                                                            bool useWeakReference = true) const override;
    [[nodiscard]] bool useWeakReference() const override { return useWeakReference_; }

private:
    std::string assetID_;
    std::string exportName_;
    std::string uniqueID_;
    bool ignoreTransform_;
    AssetAccessEnum accessType_;
    AssetLocationEnum locationOptions_;
    std::uint32_t usageType_;
    bool useWeakReference_;
};

} // namespace r51core::assets
