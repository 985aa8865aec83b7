/*
 * Rectangle arithmetic on plain doubles, with no state kept between calls. The size measure goes
 * through the 32-bit conversion, while the overlap, containment and growing functions work on the
 * raw coordinates, so fractions count there and not in the measure.
 */
#include "vess/worldengine/collision/rtree/CollisionRectUtils.h"

#include <algorithm>
#include <cmath>

namespace vess::worldengine::collision {

std::int32_t CollisionRectUtils::toInt32(double v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    // fmod keeps the sign of its input, so a negative remainder is lifted into 0..2^32 before the
    // unsigned cast: -1.5 becomes -1, then 4294967295, and comes out as -1.
    double m = std::fmod(std::trunc(v), 4294967296.0);
    if (m < 0) {
        m += 4294967296.0;
    }
    // Conversion to a signed type wraps modulo 2^32 (C++20).
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(m));
}

double CollisionRectUtils::squarifiedRatio(double w, double h, double fill) {
    const std::int32_t lw = toInt32(w);
    const std::int32_t lh = toInt32(h);
    const std::int32_t lf = toInt32(fill);
    const double half = (double(lw) + double(lh)) / 2;
    // Formed wide and wrapped, as the runtime's int does: never a signed overflow here.
    const auto area = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::int64_t>(lw) * static_cast<std::int64_t>(lh)));
    // For w 4, h 2, fill 3: half is 3, area 8, geo 8/9, and the answer 27.
    const double geo = double(area) / (half * half);
    return double(area) * double(lf) / geo;
}

bool CollisionRectUtils::overlapRectangle(const platform::Rectangle& a, const platform::Rectangle& b) {
    return a.x < b.right() && a.right() > b.x && a.y < b.bottom() && a.bottom() > b.y;
}

bool CollisionRectUtils::containsRectangle(const platform::Rectangle& a, const platform::Rectangle& b) {
    return a.right() <= b.right() && a.x >= b.x && a.bottom() <= b.bottom() && a.y >= b.y;
}

bool CollisionRectUtils::containsPoint(const platform::Rectangle& a, double x, double y) {
    return x >= a.x && x <= a.right() && y >= a.y && y <= a.bottom();
}

platform::Rectangle& CollisionRectUtils::expandRectangle(platform::Rectangle& a,
                                                         const platform::Rectangle& b) {
    // The corner is written last because right() and bottom() still need the old one. With a at x
    // 10, width 5 and b at x 0, width 3, the width becomes 15 - 0.
    const double nx = std::min(a.x, b.x);
    const double ny = std::min(a.y, b.y);
    a.width = std::max(a.right(), b.right()) - nx;
    a.height = std::max(a.bottom(), b.bottom()) - ny;
    a.x = nx;
    a.y = ny;
    return a;
}

} // namespace vess::worldengine::collision
