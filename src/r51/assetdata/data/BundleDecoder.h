#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/amf/Value.h"
#include "platform/core/Error.h"
#include "r51/assetdata/data/AssetData.h"
#include "r51/assetdata/data/AssetMetaData.h"
#include "r51/assetdata/data/FrameModification.h"

namespace r51::assetdata::data {

// A bundle graph the records cannot hold: a node among its own descendants.
class BundleFormatError : public platform::Error {
public:
    explicit BundleFormatError(const std::string& message) : Error(message, 0, "BundleFormatError") {}
};

// Turns a decoded AMF3 graph into linked records. A node shared by several parents becomes one
// record with several owners; a node that appears among its own descendants (directly, or through a
// frame that adds it) is refused, since every walk over the tree would never end. Records below the
// root whose alias is not a node kind are not usable as nodes and are left out.
class BundleDecoder {
public:
    static constexpr std::size_t MAX_NODE_DEPTH = 512;
    // Nodes a tree may stand for once every shared node is counted where it appears: a display
    // tree makes one object per appearance, and a few shared nodes per level would otherwise
    // multiply into billions.
    static constexpr std::uint64_t MAX_TREE_NODES = 1u << 18;

    // Null for a value that is not an object.
    [[nodiscard]] std::shared_ptr<AssetMetaData> decodeRoot(const platform::amf::Value& root);
    [[nodiscard]] AssetDataPtr node(const platform::amf::Value& value);

private:
    FrameChangeList frames(const platform::amf::Value& list);
    FrameModificationPtr modification(const platform::amf::Value& value);
    void linkNode(AssetData& out, const platform::amf::Value& value);
    // Refuses a tree of more than MAX_TREE_NODES appearances (children and frame additions).
    void checkTreeSize(const AssetDataPtr& root, const std::string& what);

    std::unordered_map<const void*, AssetDataPtr> done_;
    std::unordered_set<const void*> path_;
};

} // namespace r51::assetdata::data
