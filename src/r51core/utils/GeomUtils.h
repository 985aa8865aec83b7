#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Point.h"

namespace r51core::utils {

// Plane geometry on points with real coordinates. Operations that produce a point also write it
// into `resultPoint` when one is given, so that a hot path can reuse one point.
class GeomUtils {
public:
    using Point = platform::Point;

    static constexpr double MATH_PI = 3.141592653589793;
    static constexpr double TWO_PI = 6.283185307179586;
    static constexpr double HALF_PI = 1.5707963267948966;
    static constexpr double QUARTER_PI = 0.7853981633974483;
    static constexpr double EIGHTH_PI = 0.39269908169872414;
    static constexpr double SEVEN_EIGHTH_PI = 2.748893571891069;
    static constexpr double RAD2DEG = 57.29577951308232;
    static constexpr double DEG2RAD = 0.017453292519943295;

    // The intersection of the infinite lines through (ax1, ay1)-(ax2, ay2) and (bx1, by1)-(bx2, by2);
    // none for parallel or identical lines (a given result point is then left unchanged).
    static std::optional<Point> lineIntersectLine(double ax1, double ay1, double ax2, double ay2, double bx1,
                                                  double by1, double bx2, double by2,
                                                  Point* resultPoint = nullptr);
    [[nodiscard]] static double getDistance(double x1, double y1, double x2, double y2);
    [[nodiscard]] static double getDistance2Points(const Point& p1, const Point& p2);
    // Into [0, 2π).
    [[nodiscard]] static double normalizeAngle360(double value);
    // Into [-π, π).
    [[nodiscard]] static double normalizeAngle(double value);
    // The foot of the perpendicular from p onto the line through a and b; a itself when a and b
    // are the same point (a segment of zero length has no direction).
    static Point getNormalPoint(const Point& p, const Point& a, const Point& b, Point* resultPoint = nullptr);
    // Scales p in place and returns it.
    static Point& scalePoint(Point& p, double value);
    [[nodiscard]] static double dotProduct(const Point& p1, const Point& p2);
    // The smallest power of two not below `number`; 1 for anything of 1 or less.
    [[nodiscard]] static std::int64_t getNextPowerOfTwo(std::int32_t number);
    // The point `lookAheadDistance` ahead of the point of `path` nearest to `loc`; the last point
    // when the path runs out first, none when the walk ends exactly on it (or the path is empty).
    static std::optional<Point> pathLookAhead(const Point& loc, double lookAheadDistance,
                                              const std::vector<Point>& path, Point* resultPoint = nullptr);
    // f x pt2 + (1 - f) x pt1.
    static Point interpolate(const Point& pt1, const Point& pt2, double f, Point* resultPoint = nullptr);
    // (value - min) / (max - min), not clamped.
    [[nodiscard]] static double linearDeadzone(double value, double min, double max = 1);
    // `point` seen from `newOrigin`, rotated by `rotationAngle` radians; always a new point.
    [[nodiscard]] static Point shiftAndRotate(const Point& point, const Point& newOrigin,
                                              double rotationAngle);
};

} // namespace r51core::utils
