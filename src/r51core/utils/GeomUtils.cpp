/*
 * Plane geometry on points and angles, with no state kept between calls. The distance, projection
 * and interpolation functions come together in pathLookAhead, which projects a location onto the
 * segments of a path and walks on from the nearest spot. Functions with a resultPoint compute the
 * whole point before deliver writes it, so resultPoint may be one of their inputs.
 */
#include "r51core/utils/GeomUtils.h"

#include <cfloat>
#include <cmath>

namespace r51core::utils {

namespace {
GeomUtils::Point deliver(const GeomUtils::Point& p, GeomUtils::Point* resultPoint) {
    if (resultPoint != nullptr) {
        *resultPoint = p;
    }
    return p;
}
} // namespace

std::optional<GeomUtils::Point> GeomUtils::lineIntersectLine(double ax1, double ay1, double ax2, double ay2,
                                                             double bx1, double by1, double bx2, double by2,
                                                             Point* resultPoint) {
    double a1 = ay2 - ay1;
    double b1 = ax1 - ax2;
    double c1 = ax2 * ay1 - ax1 * ay2;
    double a2 = by2 - by1;
    double b2 = bx1 - bx2;
    double c2 = bx2 * by1 - bx1 * by2;
    // With each line as ax + by + c = 0, this is the cross product of the two directions, 0 when
    // they are parallel.
    double denom = a1 * b2 - a2 * b1;
    if (denom == 0) {
        return std::nullopt;
    }
    return deliver(Point((b1 * c2 - b2 * c1) / denom, (a2 * c1 - a1 * c2) / denom), resultPoint);
}

double GeomUtils::getDistance(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1;
    double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double GeomUtils::getDistance2Points(const Point& p1, const Point& p2) {
    return getDistance(p1.x, p1.y, p2.x, p2.y);
}

double GeomUtils::normalizeAngle360(double value) {
    // Adds just enough whole turns: -7 needs ceil(7 / 2π) = 2 and gives about 5.57, while -2π
    // needs 1 and gives 0.
    if (value < 0) {
        return value + TWO_PI * std::ceil(-value / TWO_PI);
    }
    return value - TWO_PI * std::floor(value / TWO_PI);
}

double GeomUtils::normalizeAngle(double value) {
    double v = normalizeAngle360(value);
    return v >= MATH_PI ? v - TWO_PI : v;
}

GeomUtils::Point GeomUtils::getNormalPoint(const Point& p, const Point& a, const Point& b,
                                           Point* resultPoint) {
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) {
        return deliver(a, resultPoint);
    }
    double ux = dx / len;
    double uy = dy / len;
    // Signed distance of the foot from a. It is not clamped, so the foot may lie outside a-b,
    // which pathLookAhead tests for itself.
    double t = (p.x - a.x) * ux + (p.y - a.y) * uy;
    return deliver(Point(a.x + t * ux, a.y + t * uy), resultPoint);
}

GeomUtils::Point& GeomUtils::scalePoint(Point& p, double value) {
    p.x *= value;
    p.y *= value;
    return p;
}

double GeomUtils::dotProduct(const Point& p1, const Point& p2) {
    return p1.x * p2.x + p1.y * p2.y;
}

std::int64_t GeomUtils::getNextPowerOfTwo(std::int32_t number) {
    // The sign is tested first: 0 would pass the bit test, and the smallest 32-bit value minus 1
    // would overflow.
    if (number > 0 && (number & (number - 1)) == 0) {
        return number;
    }
    std::int64_t result = 1;
    while (result < number) {
        result *= 2;
    }
    return result;
}

std::optional<GeomUtils::Point> GeomUtils::pathLookAhead(const Point& loc, double lookAheadDistance,
                                                         const std::vector<Point>& path, Point* resultPoint) {
    if (path.empty()) {
        return std::nullopt;
    }
    double best = DBL_MAX;
    long bestIndex = -1;
    Point nearest;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Point& a = path[i];
        const Point& b = path[i + 1];
        Point q = getNormalPoint(loc, a, b);
        long index = static_cast<long>(i);
        // A foot within the segment splits it into parts that add up to its length; 0.01 absorbs
        // rounding. For a (0, 0), b (10, 0) and loc (13, 4) the foot is (13, 0), and 13 + 3 >
        // 10.01 moves q to b.
        if (getDistance2Points(q, a) + getDistance2Points(q, b) > getDistance2Points(a, b) + 0.01) {
            // Only the first segment snaps back to its start: a later start ends the segment
            // before, which has already offered a point at least as near.
            if (i == 0 && getDistance2Points(q, a) < getDistance2Points(q, b)) {
                q = a;
                index = -1; // before the path's start
            } else {
                q = b;
            }
        }
        double d = getDistance2Points(loc, q);
        if (d < best) {
            best = d;
            nearest = q;
            bestIndex = index;
        }
    }
    // Index -1 also covers a path of one point, which has no segments; the walk then heads from
    // loc to path[0].
    Point current = bestIndex == -1 ? loc : nearest;
    auto target = static_cast<std::size_t>(bestIndex + 1);
    double remaining = lookAheadDistance;
    while (target < path.size()) {
        double d = getDistance2Points(current, path[target]);
        // On the path (0, 0), (10, 0), (10, 10) with loc (4, 3) and a look-ahead of 8, the walk
        // starts at (4, 0), spends 6 to reach (10, 0) and returns (10, 2).
        if (remaining < d) {
            return interpolate(current, path[target], remaining / d, resultPoint);
        }
        remaining -= d;
        current = path[target];
        ++target;
    }
    if (remaining > 0) {
        return deliver(path.back(), resultPoint);
    }
    return std::nullopt;
}

GeomUtils::Point GeomUtils::interpolate(const Point& pt1, const Point& pt2, double f, Point* resultPoint) {
    return deliver(Point(f * pt2.x + (1 - f) * pt1.x, f * pt2.y + (1 - f) * pt1.y), resultPoint);
}

double GeomUtils::linearDeadzone(double value, double min, double max) {
    return (value - min) / (max - min);
}

GeomUtils::Point GeomUtils::shiftAndRotate(const Point& point, const Point& newOrigin, double rotationAngle) {
    // Shifting before rotating makes newOrigin the pivot: (1, 0) turned by π/2 about (0, 0) gives
    // (0, 1).
    double dx = point.x - newOrigin.x;
    double dy = point.y - newOrigin.y;
    double c = std::cos(rotationAngle);
    double s = std::sin(rotationAngle);
    return Point(dx * c - dy * s, dx * s + dy * c);
}

} // namespace r51core::utils
