#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/amf/ByteArray.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Value.h"
#include "r51/assetdata/data/AssetMetaData.h"

namespace assets::loader {

// The step every bundle loader shares: registering the format's aliases and reading a `.ba` file.
class BaseAssetLoader {
public:
    // Binds the bundle aliases; the application's construction step calls it once with the
    // process-wide registry.
    static void registerClasses(
        platform::amf::ClassAliasRegistry& registry = platform::amf::ClassAliasRegistry::instance());

    struct ReadResult {
        // The first word of the file, version word or not.
        std::uint32_t metaDataVersionId = 0;
        // The decoded root value, and the records linked from it (null when the root is not an object).
        platform::amf::Value root;
        std::shared_ptr<r51::assetdata::data::AssetMetaData> metaData;
    };

    // Reads the file: an optional big-endian version word 1, then one AMF3 value. Any failure (short
    // file, bad AMF3, a node among its own descendants) is a CoreAssetError whose message ends in
    // ", url: <folder>". The bytes' read position is 0 afterwards, whatever happened.
    [[nodiscard]] static ReadResult readBundle(platform::ByteArray& bytes, const std::string& folder,
                                               const platform::amf::ClassAliasRegistry* registry = nullptr);
};

} // namespace assets::loader
