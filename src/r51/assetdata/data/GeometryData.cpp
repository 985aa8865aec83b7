/*
 * Ties the property names of the point, matrix and rectangle records to their members, one table
 * per type. Each table is a function-local static, built once on the first call, so the returned
 * reference can be kept.
 */
#include "r51/assetdata/data/GeometryData.h"

namespace r51::assetdata::data {

using platform::amf::RecordFields;

const RecordFields<PointData>& PointData::fields() {
    static const RecordFields<PointData> t{{"x", &PointData::x}, {"y", &PointData::y}};
    return t;
}

const RecordFields<MatrixData>& MatrixData::fields() {
    // All six members are doubles, so a name paired with the wrong member would still compile and
    // silently distort the transformation.
    static const RecordFields<MatrixData> t{{"a", &MatrixData::a},   {"b", &MatrixData::b},
                                            {"c", &MatrixData::c},   {"d", &MatrixData::d},
                                            {"tx", &MatrixData::tx}, {"ty", &MatrixData::ty}};
    return t;
}

const RecordFields<RectangleData>& RectangleData::fields() {
    static const RecordFields<RectangleData> t{{"x", &RectangleData::x},
                                               {"y", &RectangleData::y},
                                               {"width", &RectangleData::width},
                                               {"height", &RectangleData::height}};
    return t;
}

} // namespace r51::assetdata::data
