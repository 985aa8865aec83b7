#pragma once

#include <string_view>

#include "platform/amf/AmfRecordBase.h"

namespace r51::assetdata::data {

// The geometric value records of a bundle. They are tiny leaves that always travel together, so they
// share one header. Their aliases are the runtime's own qualified type names (see BundleAliases.h).

class PointData : public platform::amf::AmfRecordBase<PointData> {
public:
    static constexpr std::string_view ALIAS = "flash.geom.Point";
    static constexpr std::string_view NAME = "Point";
    double x = 0;
    double y = 0;
    [[nodiscard]] static const platform::amf::RecordFields<PointData>& fields();
};

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
class MatrixData : public platform::amf::AmfRecordBase<MatrixData> {
public:
    static constexpr std::string_view ALIAS = "flash.geom.Matrix";
    static constexpr std::string_view NAME = "Matrix";
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;
    [[nodiscard]] static const platform::amf::RecordFields<MatrixData>& fields();
};

class RectangleData : public platform::amf::AmfRecordBase<RectangleData> {
public:
    static constexpr std::string_view ALIAS = "flash.geom.Rectangle";
    static constexpr std::string_view NAME = "Rectangle";
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    [[nodiscard]] static const platform::amf::RecordFields<RectangleData>& fields();
};

} // namespace r51::assetdata::data
