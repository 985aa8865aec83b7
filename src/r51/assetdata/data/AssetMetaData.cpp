/*
 * Turns a decoded bundle root into a record, and copies, queries, empties and encodes it. The
 * texture list is a cache built from the texture map and the image list, so the methods here that
 * replace or clear those two also drop it.
 */
#include "r51/assetdata/data/AssetMetaData.h"

#include "platform/core/Error.h"
#include "r51/assetdata/data/BundleDecoder.h"

using platform::amf::Value;

namespace r51::assetdata::data {

const platform::amf::RecordFields<AssetMetaData>& AssetMetaData::fields() {
    static const platform::amf::RecordFields<AssetMetaData> t{
        {"revision", &AssetMetaData::revision},
        {"libVersion", &AssetMetaData::libVersion},
        {"type", &AssetMetaData::type},
        {"rootAssetData", &AssetMetaData::rootAssetData},
        {"mapTxrs", &AssetMetaData::mapTxrs},
        {"imageContourDataDict", &AssetMetaData::imageContourDataDict},
        {"imgDataList", &AssetMetaData::imgDataList},
        {"assetDataDict", &AssetMetaData::assetDataDict},
        {"scaleFactor", &AssetMetaData::scaleFactor},
        {"texturesAreCompressed", &AssetMetaData::texturesAreCompressed}};
    return t;
}

std::shared_ptr<AssetMetaData> AssetMetaData::fromObject(const Value& source) {
    if (source.isNullish()) {
        throw platform::ArgumentError("source object must not be null");
    }
    // A new decoder for each call, so no decoding state carries over between bundles.
    BundleDecoder decoder;
    return decoder.decodeRoot(source);
}

std::shared_ptr<AssetMetaData> AssetMetaData::fromObject(std::shared_ptr<AssetMetaData> source) {
    if (!source) {
        throw platform::ArgumentError("source object must not be null");
    }
    // Hands back the same record, not a copy, so changes show through both pointers.
    return source;
}

// Nodes, contours and image records are held by shared pointer, so both records point at the same
// ones afterwards: rescaling a tree through one shows in the other.
void AssetMetaData::copyFrom(const AssetMetaData& source) {
    revision = source.revision;
    type = source.type;
    imgDataList = source.imgDataList;
    imageContourDataDict = source.imageContourDataDict;
    rootAssetData = source.rootAssetData;
    scaleFactor = source.scaleFactor;
    mapTxrs = source.mapTxrs;
    assetDataDict = source.assetDataDict;
    textureList_.reset();
}

std::shared_ptr<TextureList> AssetMetaData::textureList() {
    // Assigning `mapTxrs` or `imgDataList` directly does not rebuild a list already made.
    if (!textureList_) {
        textureList_ = std::make_shared<TextureList>(mapTxrs, imgDataList);
    }
    return textureList_;
}

AssetDataPtr AssetMetaData::getDataForSymbol(std::string_view name) const {
    // The map's keys are strings without a transparent comparator, so the view has to be copied
    // for the lookup. An unknown name gives null.
    auto it = assetDataDict.find(std::string(name));
    return it == assetDataDict.end() ? nullptr : it->second;
}

// Releases this record's hold only; nodes or a texture list held elsewhere live on. The plain
// members, such as `revision` and `type`, keep their values.
void AssetMetaData::dispose() {
    textureList_.reset();
    imageContourDataDict.clear();
    rootAssetData.reset();
    mapTxrs = Value();
    imgDataList.clear();
    assetDataDict.clear();
}

int getAssetDataVersion() {
    return AssetData::VERSION;
}

} // namespace r51::assetdata::data

namespace platform::amf {

using namespace r51::assetdata::data;

Value FieldCodec<ContourDictionary>::toValue(const ContourDictionary& v) {
    Value out = Value::dictionary();
    for (const auto& [k, grid] : v) {
        // Null entries keep their key; the map's order makes the output follow the sorted names.
        out.dictSet(Value(k), grid ? grid->toValue() : Value(nullptr));
    }
    return out;
}

Value FieldCodec<SymbolDictionary>::toValue(const SymbolDictionary& v) {
    Value out = Value::dictionary();
    for (const auto& [k, node] : v) {
        // A node listed under two names is asked to encode itself for each.
        out.dictSet(Value(k), node ? node->toValue() : Value(nullptr));
    }
    return out;
}

} // namespace platform::amf
