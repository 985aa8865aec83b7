#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/amf/AmfRecordBase.h"

namespace r51::assetdata::data {

// A hit grid: rows × columns square cells, row-major, true where solid.
class ImageContourData : public platform::amf::AmfRecordBase<ImageContourData> {
public:
    static constexpr std::string_view ALIAS = "com.tovrin.assets.data.ImageContourData";

    std::int32_t rows = 0;
    std::int32_t columns = 0;
    std::int32_t pixelGridSize = 0;
    std::vector<bool> imageContourDataArray;

    [[nodiscard]] static const platform::amf::RecordFields<ImageContourData>& fields();
};

} // namespace r51::assetdata::data
