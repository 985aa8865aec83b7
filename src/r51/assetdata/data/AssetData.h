#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/amf/AmfRecordBase.h"
#include "r51/assetdata/data/CollisonObjectContourData.h"
#include "r51/assetdata/data/GeometryData.h"

namespace r51::assetdata::data {

class AssetData;
using AssetDataPtr = std::shared_ptr<AssetData>;
using AssetDataList = std::vector<AssetDataPtr>;
using CollisionDictionary = std::map<std::string, std::shared_ptr<CollisonObjectContourData>>;

} // namespace r51::assetdata::data

// Members that point at other nodes are linked by the bundle decoder, which sees the whole graph
// (shared nodes stay shared, cycles are refused); a field-by-field read leaves them alone. Writing
// them out encodes the linked records.
template <> struct platform::amf::FieldCodec<r51::assetdata::data::AssetDataPtr> {
    static Value toValue(const r51::assetdata::data::AssetDataPtr& v);
    static bool fromValue(const Value&, r51::assetdata::data::AssetDataPtr&) { return true; }
};
template <> struct platform::amf::FieldCodec<r51::assetdata::data::AssetDataList> {
    static Value toValue(const r51::assetdata::data::AssetDataList& v);
    static bool fromValue(const Value&, r51::assetdata::data::AssetDataList&) { return true; }
};
template <> struct platform::amf::FieldCodec<r51::assetdata::data::CollisionDictionary> {
    static Value toValue(const r51::assetdata::data::CollisionDictionary& v);
    static bool fromValue(const Value&, r51::assetdata::data::CollisionDictionary&) { return true; }
};

namespace r51::assetdata::data {

// One node of a bundle's display tree. Children are held by shared pointer: a node may appear in
// several places of a graph (never among its own descendants; the decoder refuses that).
class AssetData : public platform::amf::AmfRecordBase<AssetData> {
public:
    static constexpr std::string_view ALIAS = "com.tovrin.assets.data.AssetData";
    // The version of the node record library; files do not carry it.
    static constexpr int VERSION = 6;

    std::string _name;
    std::int32_t _index = 0;
    std::string _imageKey;
    std::optional<MatrixData> _transformMatrix;
    double _alpha = 1;
    CollisionDictionary _collisionData;
    std::optional<RectangleData> scale9Grid;
    std::optional<RectangleData> maskRect;
    bool isDescandentAnimating = false;
    AssetDataList _children;
    PointData _drift;
    PointData _position;

    // A nine-slice node never mip-maps, whatever was stored; the stored value comes back when the
    // grid is dropped.
    [[nodiscard]] bool useMipMapping() const { return !scale9Grid && useMipMapping_; }
    void setUseMipMapping(bool value) { useMipMapping_ = value; }

    // Rescales the tree in place. The first form uses the kind's default for the children (true
    // for a plain node, false for animated and text nodes). A node met twice in one call (shared,
    // or re-added by a frame) is scaled once.
    void scaleData(double scaleX, double scaleY);
    void scaleData(double scaleX, double scaleY, bool scaleChildren);

    // The distinct image keys of the subtree, depth first, in the order first met, appended to `list`.
    [[nodiscard]] std::vector<std::string> getImageKeys(std::vector<std::string> list = {}) const;

    template <class T> static void appendFields(platform::amf::RecordFields<T>& t) {
        t.add("_name", &AssetData::_name);
        t.add("_index", &AssetData::_index);
        t.add("_imageKey", &AssetData::_imageKey);
        t.add("_transformMatrix", &AssetData::_transformMatrix);
        t.add("_alpha", &AssetData::_alpha);
        t.add("_collisionData", &AssetData::_collisionData);
        t.add("scale9Grid", &AssetData::scale9Grid);
        t.add("maskRect", &AssetData::maskRect);
        t.add("useMipMapping", &AssetData::useMipMapping_);
        t.add("isDescandentAnimating", &AssetData::isDescandentAnimating);
        t.add("_children", &AssetData::_children);
        t.add("_drift", &AssetData::_drift);
        t.add("_position", &AssetData::_position);
    }
    [[nodiscard]] static const platform::amf::RecordFields<AssetData>& fields();

    using Visited = std::unordered_set<const AssetData*>;
    // The recursive steps, with the set of nodes this call has already handled.
    virtual void scaleTree(double scaleX, double scaleY, bool scaleChildren, Visited& visited);
    virtual void collectImageKeys(std::vector<std::string>& list, Visited& visited) const;
    [[nodiscard]] virtual bool defaultScaleChildren() const { return true; }

protected:
    // The node's own lengths: drift, position, matrix translation, nine-slice grid, collision shapes.
    void scaleOwn(double scaleX, double scaleY);

private:
    bool useMipMapping_ = true;
};

// The runtime's int(): truncation towards zero, NaN and the infinities 0, modulo 2^32.
[[nodiscard]] std::int32_t toRuntimeInt(double value);

} // namespace r51::assetdata::data
