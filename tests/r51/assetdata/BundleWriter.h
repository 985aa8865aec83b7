/*
 * Small builders return Value trees for nodes, frame changes, geometry and metadata, and file
 * turns a finished tree into the bytes a loader reads. Copies of a Value refer to the same object,
 * so a test can link one node in several places, or into itself, and keep changing it until file
 * encodes it.
 */
#pragma once

// Test-side bundle writer: plain AMF3 values built from the format's field names and alias strings,
// never from the client's records, so a mistake in the records cannot hide in the fixtures.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/amf/Amf3Writer.h"
#include "platform/amf/Value.h"

namespace bundlefix {

using platform::amf::Value;

// The decoder chooses a record type by these strings, so they must match the registered aliases
// letter for letter.
inline const std::string NODE = "com.tovrin.assets.data.AssetData";
inline const std::string CLIP = "com.tovrin.assets.data.AnimatedAssetData";
inline const std::string TEXT = "com.tovrin.assets.data.TextFieldAssetData";
inline const std::string META = "com.orvane.r51.assetdata.data.AssetMetaData";
inline const std::string MOD_ADD = "com.tovrin.assets.data.AddChildFrameModification";
inline const std::string MOD_REMOVE = "com.tovrin.assets.data.RemoveChildFrameModification";
inline const std::string MOD_ALPHA = "com.tovrin.assets.data.NewAlphaFrameModification";
inline const std::string MOD_MATRIX = "com.tovrin.assets.data.NewTransformationFrameModification";
inline const std::string MOD = "com.tovrin.assets.data.FrameModification";

inline Value typed(const std::string& alias, std::initializer_list<std::pair<const char*, Value>> members) {
    Value v = Value::typedObject(alias);
    for (const auto& [k, m] : members) {
        v.set(k, m);
    }
    return v;
}

inline Value point(double x, double y) {
    return typed("flash.geom.Point", {{"x", x}, {"y", y}});
}
inline Value matrix(double a, double b, double c, double d, double tx, double ty) {
    return typed("flash.geom.Matrix", {{"a", a}, {"b", b}, {"c", c}, {"d", d}, {"tx", tx}, {"ty", ty}});
}
inline Value rect(double x, double y, double w, double h) {
    return typed("flash.geom.Rectangle", {{"x", x}, {"y", y}, {"width", w}, {"height", h}});
}

// The alias sets this node's own class only. The child vector is always declared with the base
// node type, which also admits clips and text boxes, and it is written even when empty.
inline Value node(const std::string& name, std::vector<Value> children = {},
                  const std::string& alias = NODE) {
    Value v = typed(alias, {{"_name", name}});
    v.set("_children", Value::vectorObject(NODE, std::move(children)));
    return v;
}

// Declared with the base change type so that one frame can mix adds, removals, alpha and matrix
// changes.
inline Value frameList(std::vector<Value> mods) {
    return Value::vectorObject(MOD, std::move(mods));
}

inline Value addChild(const Value& child) {
    // The name is taken at the time of the call, while _assetData refers to the child itself and
    // shows later changes to it.
    return typed(MOD_ADD, {{"_name", child.get("_name")}, {"_assetData", child}});
}

// cells runs row by row and is not checked against rows * columns.
inline Value grid(int rows, int columns, int size, std::vector<bool> cells) {
    Value a = Value::array();
    for (bool c : cells) {
        a.push(Value(c));
    }
    return typed(
        "com.tovrin.assets.data.ImageContourData",
        {{"rows", rows}, {"columns", columns}, {"pixelGridSize", size}, {"imageContourDataArray", a}});
}

inline Value meta(const Value& root, int revision = 3) {
    return typed(META, {{"revision", revision}, {"type", "atf"}, {"rootAssetData", root}});
}

// The file: the optional version word 1, then the root value.
inline std::vector<std::uint8_t> file(const Value& root, bool versionWord = true) {
    // Without the word, a reader takes the first four bytes of the body as the version id.
    std::vector<std::uint8_t> out;
    if (versionWord) {
        out = {0, 0, 0, 1};
    }
    auto body = platform::amf::Amf3Writer::encode(root);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

} // namespace bundlefix
