#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/amf/AmfRecordBase.h"
#include "r51/assetdata/data/GeometryData.h"

namespace r51::assetdata::data {

// One image region of a master texture.
class ImageData : public platform::amf::AmfRecordBase<ImageData> {
public:
    static constexpr std::string_view ALIAS = "com.tovrin.assets.data.ImageData";

    std::string fileName;
    std::string name;
    std::int32_t index = 0;
    // The image is drawn at 1/storedScale. A stored 0, a negative or a non-finite scale would draw it
    // infinitely large or not at all: such a scale reads 1.
    double storedScale = 1;
    std::optional<RectangleData> frameBounds;
    std::optional<RectangleData> targetBounds;

    void readFrom(const platform::amf::Value& value) override;
    [[nodiscard]] static const platform::amf::RecordFields<ImageData>& fields();
};

} // namespace r51::assetdata::data
