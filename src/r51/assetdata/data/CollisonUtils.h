#pragma once

#include <string_view>

#include "r51/assetdata/data/AssetData.h"
#include "r51/assetdata/data/GeometryData.h"
#include "r51/assetdata/data/ImageContourData.h"

namespace r51::assetdata::data {

// Hit tests on grids and the bounds of collision shapes.
class CollisonUtils {
public:
    // Whether (x, y), in the grid's own coordinates, lies in a solid cell. No grid: traced, false.
    // A cell size of 0 or less hits nothing.
    [[nodiscard]] static bool hitImageContour(const ImageContourData* imageContourData, double x, double y);
    // The bounds of the profile `collisionName` written into `boundRect` and returned; unchanged
    // when there is no such profile.
    static RectangleData& getBoundRect(const CollisionDictionary& data, std::string_view collisionName,
                                       RectangleData& boundRect);
    [[nodiscard]] static RectangleData getBoundRect(const CollisionDictionary& data,
                                                    std::string_view collisionName);
};

} // namespace r51::assetdata::data
