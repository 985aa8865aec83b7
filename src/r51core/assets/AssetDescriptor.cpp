/*
 * Builds immutable asset descriptors and derives new ones from them. Both factory methods end in
 * the same constructor, which computes the unique id once.
 */
#include "r51core/assets/AssetDescriptor.h"

namespace r51core::assets {

AssetDescriptor::AssetDescriptor(Token, std::string assetID, std::string exportName, bool ignoreTransform,
                                 AssetAccessEnum accessType, AssetLocationEnum locationOptions,
                                 std::uint32_t usageType, bool useWeakReference)
    : assetID_(std::move(assetID)), exportName_(std::move(exportName)), ignoreTransform_(ignoreTransform),
      accessType_(accessType), locationOptions_(locationOptions), usageType_(usageType),
      useWeakReference_(useWeakReference) {
    // Reads the members, since the parameters have been moved from. Asset "a.swf" with export
    // "Hero" gives "a.swf$Hero"; without an export name the id is just "a.swf".
    uniqueID_ = exportName_.empty() ? assetID_ : assetID_ + "$" + exportName_;
}

AssetDescriptorPtr AssetDescriptor::makeAssetDescriptor(const std::string& assetID,
                                                        const std::string& exportName, bool ignoreTransform,
                                                        std::optional<AssetAccessEnum> accessType,
                                                        std::optional<AssetLocationEnum> locationOptions,
                                                        std::uint32_t usageType, bool useWeakReference) {
    // Options left unset become AUTO, whose value is 0, so no flag is set.
    return std::make_shared<AssetDescriptor>(
        Token{}, assetID, exportName, ignoreTransform, accessType.value_or(AssetAccessEnum::AUTO),
        locationOptions.value_or(AssetLocationEnum::AUTO), usageType, useWeakReference);
}

AssetDescriptorPtr AssetDescriptor::makeInstanceDescriptor(const std::string& exportName,
                                                           std::optional<AssetAccessEnum> accessType,
                                                           std::uint32_t usageType,
                                                           bool useWeakReference) const {
    // The file, transform flag and location carry over, and the access type does too unless one is
    // given. The usage type comes from the argument, not from this descriptor. The reference is
    // weak only if both sides say so: a strong parent gives strong instances.
    return makeAssetDescriptor(assetID_, exportName, ignoreTransform_, accessType.value_or(accessType_),
                               locationOptions_, usageType, useWeakReference_ && useWeakReference);
}

} // namespace r51core::assets
