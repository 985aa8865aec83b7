/*
 * Answers point hits on solid-cell grids and gives the bounding rectangles of named collision
 * shapes. Both work from the same cell size: a hit divides a coordinate by it, a bound multiplies
 * the cell counts by it. The functions are stateless and change nothing but the rectangle passed
 * in.
 */
#include "r51/assetdata/data/CollisonUtils.h"

#include <cmath>
#include <string>

#include "platform/core/DebugOutput.h"

namespace r51::assetdata::data {

bool CollisonUtils::hitImageContour(const ImageContourData* grid, double x, double y) {
    if (grid == nullptr) {
        platform::trace("imageContourData in CollisonUtils.hitImageContour is null");
        return false;
    }
    if (grid->pixelGridSize <= 0) {
        return false;
    }
    // Floor, not truncation, keeps points just outside the grid outside: with cells of 4, x = -0.5
    // gives column -1 and misses, where truncation would give column 0.
    const std::int32_t row = toRuntimeInt(std::floor(y / grid->pixelGridSize));
    const std::int32_t column = toRuntimeInt(std::floor(x / grid->pixelGridSize));
    if (!std::isfinite(x) || !std::isfinite(y) || row < 0 || row >= grid->rows || column < 0 ||
        column >= grid->columns) {
        return false;
    }
    // With 10 columns and cells of 4, the point (9, 5) is row 1, column 2, entry 12. An entry past
    // the end of a short array counts as empty.
    const auto entry = static_cast<std::int64_t>(row) * grid->columns + column;
    return entry < static_cast<std::int64_t>(grid->imageContourDataArray.size()) &&
           grid->imageContourDataArray[static_cast<std::size_t>(entry)];
}

RectangleData& CollisonUtils::getBoundRect(const CollisionDictionary& data, std::string_view name,
                                           RectangleData& boundRect) {
    auto it = data.find(std::string(name));
    if (it == data.end() || !it->second) {
        return boundRect;
    }
    const auto& shape = *it->second;
    boundRect.x = shape._contourStartX;
    boundRect.y = shape._contourStartY;
    const ImageContourData* grid = shape._contourData.get();
    // A shape without a grid still has a position, so it yields an empty rectangle at its start
    // point.
    boundRect.width = grid ? static_cast<double>(grid->columns) * grid->pixelGridSize : 0;
    boundRect.height = grid ? static_cast<double>(grid->rows) * grid->pixelGridSize : 0;
    return boundRect;
}

RectangleData CollisonUtils::getBoundRect(const CollisionDictionary& data, std::string_view name) {
    RectangleData out;
    getBoundRect(data, name, out);
    return out;
}

} // namespace r51::assetdata::data
