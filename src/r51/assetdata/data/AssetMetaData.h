#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/AmfRecordBase.h"
#include "platform/amf/Value.h"
#include "r51/assetdata/data/AssetData.h"
#include "r51/assetdata/data/ImageContourData.h"
#include "r51/assetdata/data/ImageData.h"
#include "r51/assetdata/data/TextureList.h"

namespace r51::assetdata::data {

using ContourDictionary = std::map<std::string, std::shared_ptr<ImageContourData>>;
using SymbolDictionary = std::map<std::string, AssetDataPtr>;

} // namespace r51::assetdata::data

template <> struct platform::amf::FieldCodec<r51::assetdata::data::ContourDictionary> {
    static Value toValue(const r51::assetdata::data::ContourDictionary& v);
    static bool fromValue(const Value&, r51::assetdata::data::ContourDictionary&) { return true; }
};
template <> struct platform::amf::FieldCodec<r51::assetdata::data::SymbolDictionary> {
    static Value toValue(const r51::assetdata::data::SymbolDictionary& v);
    static bool fromValue(const Value&, r51::assetdata::data::SymbolDictionary&) { return true; }
};

namespace r51::assetdata::data {

// The root record of a bundle.
class AssetMetaData : public platform::amf::AmfRecordBase<AssetMetaData> {
public:
    static constexpr std::string_view ALIAS = "com.orvane.r51.assetdata.data.AssetMetaData";
    // The revision of records made by this version of the library.
    static constexpr std::uint32_t VERSION = 3;

    std::uint32_t revision = VERSION;
    std::uint32_t libVersion = 0;
    std::string type;
    AssetDataPtr rootAssetData;
    // Anonymous object: texture file name to byte array.
    platform::amf::Value mapTxrs;
    ContourDictionary imageContourDataDict;
    std::vector<std::shared_ptr<ImageData>> imgDataList;
    SymbolDictionary assetDataDict;
    std::string scaleFactor;
    bool texturesAreCompressed = true;

    // Revision 1 keeps its master textures in files beside the bundle; every other one in `mapTxrs`.
    [[nodiscard]] bool texturesBesideFile() const { return revision == 1; }

    // A decoded root (typed or anonymous) as a record; null fails with "source object must not be
    // null". Nodes are linked as the bundle decoder links them.
    [[nodiscard]] static std::shared_ptr<AssetMetaData> fromObject(const platform::amf::Value& source);
    [[nodiscard]] static std::shared_ptr<AssetMetaData> fromObject(std::shared_ptr<AssetMetaData> source);
    // Copies everything but `libVersion` and `texturesAreCompressed`, and drops a texture list built
    // before.
    void copyFrom(const AssetMetaData& source);

    // Built over `mapTxrs` on first request, then kept.
    [[nodiscard]] std::shared_ptr<TextureList> textureList();
    [[nodiscard]] AssetDataPtr getDataForSymbol(std::string_view name) const;
    void dispose();

    [[nodiscard]] static const platform::amf::RecordFields<AssetMetaData>& fields();

private:
    std::shared_ptr<TextureList> textureList_;
};

// `AssetData::VERSION`, or 0 when none is set.
[[nodiscard]] int getAssetDataVersion();

} // namespace r51::assetdata::data
