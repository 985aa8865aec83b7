#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "r51/assetdata/data/AssetData.h"
#include "r51/assetdata/data/BitmapFilterData.h"
#include "r51/assetdata/data/TextFormatData.h"

namespace r51::assetdata::data {
using FilterList = std::vector<std::shared_ptr<BitmapFilterData>>;
} // namespace r51::assetdata::data

template <> struct platform::amf::FieldCodec<r51::assetdata::data::FilterList> {
    static Value toValue(const r51::assetdata::data::FilterList& v);
    static bool fromValue(const Value&, r51::assetdata::data::FilterList&) { return true; }
};

namespace r51::assetdata::data {

// A text box; it has no children. Its matrix's `a` and `d` of 0 read 1 (a box squashed to nothing
// would divide its shown size by 0).
class TextFieldAssetData : public platform::amf::AmfRecordBase<TextFieldAssetData, AssetData> {
public:
    static constexpr std::string_view ALIAS = "com.tovrin.assets.data.TextFieldAssetData";

    std::optional<TextFormatData> defaultTextFormat;
    std::string text;
    double width = 0;
    double height = 0;
    FilterList nativeFilters;
    bool embedFonts = false;

    void readFrom(const platform::amf::Value& value) override;
    void scaleTree(double scaleX, double scaleY, bool scaleChildren, Visited& visited) override;
    [[nodiscard]] bool defaultScaleChildren() const override { return false; }

    [[nodiscard]] static const platform::amf::RecordFields<TextFieldAssetData>& fields();
};

} // namespace r51::assetdata::data
