/*
 * Fills an alias registry so that typed objects in a bundle can be matched to their record types.
 * The compiler first compares alias strings that are spelled in two places, then the record types
 * register themselves, and last three concrete filter names are bound to the shared filter record.
 * No state is kept here; the registry passed in is what changes.
 */
#include "r51/assetdata/data/BundleAliases.h"

#include "r51/assetdata/data/AnimatedAssetData.h"
#include "r51/assetdata/data/AssetMetaData.h"
#include "r51/assetdata/data/BitmapFilterData.h"
#include "r51/assetdata/data/CollisonObjectContourData.h"
#include "r51/assetdata/data/FrameModification.h"
#include "r51/assetdata/data/GeometryData.h"
#include "r51/assetdata/data/ImageContourData.h"
#include "r51/assetdata/data/ImageData.h"
#include "r51/assetdata/data/TextFieldAssetData.h"
#include "r51/assetdata/data/TextFormatData.h"
#include "r51/assetdata/data/TextureList.h"

namespace r51::assetdata::data {

void BundleAliases::registerAll(platform::amf::ClassAliasRegistry& registry) {
    // These five names are spelled in BundleAliases and again in the records. Editing one copy
    // alone stops the build, so readers and writers cannot drift apart.
    static_assert(PointData::ALIAS == POINT && MatrixData::ALIAS == MATRIX &&
                  RectangleData::ALIAS == RECTANGLE && TextFormatData::ALIAS == TEXT_FORMAT &&
                  BitmapFilterData::ALIAS == BITMAP_FILTER);
    PointData::registerAlias(registry);
    MatrixData::registerAlias(registry);
    RectangleData::registerAlias(registry);
    ImageData::registerAlias(registry);
    ImageContourData::registerAlias(registry);
    CollisonObjectContourData::registerAlias(registry);
    AssetData::registerAlias(registry);
    AnimatedAssetData::registerAlias(registry);
    FrameModification::registerAlias(registry);
    AddChildFrameModification::registerAlias(registry);
    NewAlphaFrameModification::registerAlias(registry);
    NewTransformationFrameModification::registerAlias(registry);
    RemoveChildFrameModification::registerAlias(registry);
    TextFieldAssetData::registerAlias(registry);
    AssetMetaData::registerAlias(registry);
    TextureList::registerAlias(registry);
    TextFormatData::registerAlias(registry);
    BitmapFilterData::registerAlias(registry);
    // Filters of every kind are one record; the decoder keeps the kind from the alias.
    for (std::string_view alias : {BLUR_FILTER, GLOW_FILTER, DROP_SHADOW_FILTER}) {
        // A name such as flash.filters.GlowFilter differs from BitmapFilterData::ALIAS, so it
        // needs an entry of its own with the same type and factory.
        registry.registerClassAlias(std::string(alias), std::type_index(typeid(BitmapFilterData)),
                                    [] { return std::make_shared<BitmapFilterData>(); });
    }
}

} // namespace r51::assetdata::data
