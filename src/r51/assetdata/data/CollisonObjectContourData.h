#pragma once

#include <memory>
#include <string_view>

#include "platform/amf/AmfRecordBase.h"
#include "r51/assetdata/data/ImageContourData.h"

namespace r51::assetdata::data {

// A named collision shape: a hit grid placed at a start point of the owning node.
class CollisonObjectContourData : public platform::amf::AmfRecordBase<CollisonObjectContourData> {
public:
    static constexpr std::string_view ALIAS = "com.tovrin.assets.data.CollisonObjectContourData";

    double _contourStartX = 0;
    double _contourStartY = 0;
    std::shared_ptr<ImageContourData> _contourData;

    [[nodiscard]] static const platform::amf::RecordFields<CollisonObjectContourData>& fields();
};

} // namespace r51::assetdata::data
