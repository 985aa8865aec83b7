#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/AmfRecordBase.h"
#include "r51/assetdata/data/AssetData.h"
#include "r51/assetdata/data/GeometryData.h"

namespace r51::assetdata::data {

// A change a frame makes to a clip's child named `_name`, or to the clip itself. The base and its
// four kinds form one small family, kept together.
class FrameModification : public platform::amf::AmfRecordBase<FrameModification> {
public:
    static constexpr std::string_view ALIAS = "com.tovrin.assets.data.FrameModification";
    std::string _name;

    template <class T> static void appendFields(platform::amf::RecordFields<T>& t) {
        t.add("_name", &FrameModification::_name);
    }
    [[nodiscard]] static const platform::amf::RecordFields<FrameModification>& fields();
};

// Shows the child built from `_assetData` at its `_index`.
class AddChildFrameModification
    : public platform::amf::AmfRecordBase<AddChildFrameModification, FrameModification> {
public:
    static constexpr std::string_view ALIAS = "com.tovrin.assets.data.AddChildFrameModification";
    AssetDataPtr _assetData;
    [[nodiscard]] static const platform::amf::RecordFields<AddChildFrameModification>& fields();
};

class RemoveChildFrameModification
    : public platform::amf::AmfRecordBase<RemoveChildFrameModification, FrameModification> {
public:
    static constexpr std::string_view ALIAS = "com.tovrin.assets.data.RemoveChildFrameModification";
    [[nodiscard]] static const platform::amf::RecordFields<RemoveChildFrameModification>& fields();
};

class NewAlphaFrameModification
    : public platform::amf::AmfRecordBase<NewAlphaFrameModification, FrameModification> {
public:
    static constexpr std::string_view ALIAS = "com.tovrin.assets.data.NewAlphaFrameModification";
    double _alpha = 1;
    [[nodiscard]] static const platform::amf::RecordFields<NewAlphaFrameModification>& fields();
};

class NewTransformationFrameModification
    : public platform::amf::AmfRecordBase<NewTransformationFrameModification, FrameModification> {
public:
    static constexpr std::string_view ALIAS = "com.tovrin.assets.data.NewTransformationFrameModification";
    std::optional<MatrixData> _matrix;
    [[nodiscard]] static const platform::amf::RecordFields<NewTransformationFrameModification>& fields();
};

using FrameModificationPtr = std::shared_ptr<FrameModification>;
// One entry per frame; a frame without changes has an empty list.
using FrameChangeList = std::vector<std::vector<FrameModificationPtr>>;

} // namespace r51::assetdata::data

template <> struct platform::amf::FieldCodec<r51::assetdata::data::FrameChangeList> {
    static Value toValue(const r51::assetdata::data::FrameChangeList& v);
    static bool fromValue(const Value&, r51::assetdata::data::FrameChangeList&) { return true; }
};
