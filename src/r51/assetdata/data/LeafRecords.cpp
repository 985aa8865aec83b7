/*
 * Holds the field tables of the small records that need no linking by the decoder, along with the
 * two places where they do more than carry data. Filters can be scaled, which updates the record
 * and the value it was read from, and images correct an unusable scale right after reading.
 */
#include <cmath>

#include "r51/assetdata/data/BitmapFilterData.h"
#include "r51/assetdata/data/CollisonObjectContourData.h"
#include "r51/assetdata/data/ImageContourData.h"
#include "r51/assetdata/data/ImageData.h"
#include "r51/assetdata/data/TextFormatData.h"

namespace r51::assetdata::data {

using platform::amf::RecordFields;
using platform::amf::Value;

const RecordFields<TextFormatData>& TextFormatData::fields() {
    static const RecordFields<TextFormatData> t{{"font", &TextFormatData::font},
                                                {"size", &TextFormatData::size},
                                                {"color", &TextFormatData::color},
                                                {"bold", &TextFormatData::bold},
                                                {"align", &TextFormatData::align}};
    return t;
}

const RecordFields<BitmapFilterData>& BitmapFilterData::fields() {
    static const RecordFields<BitmapFilterData> t{{"blurX", &BitmapFilterData::blurX},
                                                  {"blurY", &BitmapFilterData::blurY},
                                                  {"distance", &BitmapFilterData::distance}};
    return t;
}

// Resizes a filter along with the object it decorates; a className in neither group leaves it
// unchanged. Distance has no axis of its own and follows scaleX: a DropShadowFilter with blurX 4,
// blurY 4 and distance 10, scaled by 0.5 and 0.25, ends with 2, 1 and 5.
void BitmapFilterData::scale(double scaleX, double scaleY) {
    const bool blurs = className == "BlurFilter" || className == "GlowFilter";
    const bool moves = className == "BevelFilter" || className == "GradientBevelFilter" ||
                       className == "GradientGlowFilter" || className == "DropShadowFilter";
    if (!blurs && !moves) {
        return;
    }
    blurX *= scaleX;
    blurY *= scaleY;
    if (moves) {
        distance *= scaleX;
    }
    if (source.isObject()) {
        for (const auto& [name, v] : std::initializer_list<std::pair<const char*, double>>{
                 {"blurX", blurX}, {"blurY", blurY}, {"distance", distance}}) {
            // Only properties the source already has are updated, so none are added to it. The
            // distance of a blur or glow is left alone because it was not scaled.
            if (source.has(name) && (std::string_view(name) != "distance" || moves)) {
                source.set(name, Value(v));
            }
        }
    }
}

const RecordFields<ImageData>& ImageData::fields() {
    static const RecordFields<ImageData> t{{"fileName", &ImageData::fileName},
                                           {"name", &ImageData::name},
                                           {"index", &ImageData::index},
                                           {"storedScale", &ImageData::storedScale},
                                           {"frameBounds", &ImageData::frameBounds},
                                           {"targetBounds", &ImageData::targetBounds}};
    return t;
}

void ImageData::readFrom(const Value& value) {
    // The base call must come first, since it loads the storedScale that is checked next.
    AmfRecordBase::readFrom(value);
    // Positive infinity would pass the comparison with 0, so the isfinite test is what catches it.
    if (!(std::isfinite(storedScale) && storedScale > 0)) {
        storedScale = 1;
    }
}

const RecordFields<ImageContourData>& ImageContourData::fields() {
    static const RecordFields<ImageContourData> t{
        {"rows", &ImageContourData::rows},
        {"columns", &ImageContourData::columns},
        {"pixelGridSize", &ImageContourData::pixelGridSize},
        {"imageContourDataArray", &ImageContourData::imageContourDataArray}};
    return t;
}

// The nested grid is read through this table as an ordinary field, so a shape needs no separate
// linking step.
const RecordFields<CollisonObjectContourData>& CollisonObjectContourData::fields() {
    static const RecordFields<CollisonObjectContourData> t{
        {"_contourStartX", &CollisonObjectContourData::_contourStartX},
        {"_contourStartY", &CollisonObjectContourData::_contourStartY},
        {"_contourData", &CollisonObjectContourData::_contourData}};
    return t;
}

} // namespace r51::assetdata::data
