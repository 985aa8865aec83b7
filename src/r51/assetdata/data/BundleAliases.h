#pragma once

#include <string_view>

#include "platform/amf/ClassAliasRegistry.h"

namespace r51::assetdata::data {

// The aliases the format leaves to the runtime's own type names, fixed once here for the reader and
// for whatever writes bundles. The records' ALIAS constants are these same strings.
struct BundleAliases {
    static constexpr std::string_view POINT = "flash.geom.Point";
    static constexpr std::string_view MATRIX = "flash.geom.Matrix";
    static constexpr std::string_view RECTANGLE = "flash.geom.Rectangle";
    // AMF3 carries dictionaries under their own marker, never as typed objects: this name is the
    // type name a dictionary has, for writers that list it, and binds no record.
    static constexpr std::string_view DICTIONARY = "flash.utils.Dictionary";
    static constexpr std::string_view TEXT_FORMAT = "flash.text.TextFormat";
    static constexpr std::string_view BITMAP_FILTER = "flash.filters.BitmapFilter";
    static constexpr std::string_view BLUR_FILTER = "flash.filters.BlurFilter";
    static constexpr std::string_view GLOW_FILTER = "flash.filters.GlowFilter";
    static constexpr std::string_view DROP_SHADOW_FILTER = "flash.filters.DropShadowFilter";

    // Binds every record of the format in the format's order. "int", "String" and the vector names
    // are element-type names of AMF3 vectors, which the reader takes as they come.
    static void registerAll(platform::amf::ClassAliasRegistry& registry);
};

} // namespace r51::assetdata::data
