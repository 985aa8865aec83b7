#pragma once

#include <string>
#include <string_view>

#include "platform/amf/AmfRecordBase.h"
#include "platform/amf/Value.h"

namespace r51::assetdata::data {

// A native filter of a text box. The renderer gets the filter as it arrived (`source`, every member
// kept); the system itself only touches the blur and the distance, and scales them in both places.
class BitmapFilterData : public platform::amf::AmfRecordBase<BitmapFilterData> {
public:
    static constexpr std::string_view ALIAS = "flash.filters.BitmapFilter";
    static constexpr std::string_view NAME = "BitmapFilter";

    double blurX = 0;
    double blurY = 0;
    double distance = 0;
    // The class name: the last part of the filter's alias ("BlurFilter", "adjustColorFilter", ...).
    std::string className;
    // The filter as decoded (a typed or anonymous object).
    platform::amf::Value source;

    // Scales by kind: blur and glow their blur; bevels, gradient glows and drop shadows their
    // distance too; anything else (colour adjustment included) stays.
    void scale(double scaleX, double scaleY);

    [[nodiscard]] static const platform::amf::RecordFields<BitmapFilterData>& fields();
};

} // namespace r51::assetdata::data
