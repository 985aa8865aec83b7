/*
 * Checks the plane geometry helpers with points worked out by hand. Several of them return an
 * optional point and can also write it to a destination passed in, so the tests look at both, and
 * at the destination staying untouched when there is no result. Angles, powers of two and path
 * walking are covered by tables, with the limits of each range among the rows.
 */
#include "r51core/utils/GeomUtils.h"

#include <cmath>

#include <gtest/gtest.h>

using r51core::utils::GeomUtils;
using Point = GeomUtils::Point;

namespace {
// The ASSERT leaves only this helper, which is enough to keep the lines after it from reading an
// empty optional. The text in what tells the calls apart in a failure.
void expectPoint(const std::optional<Point>& p, double x, double y, const char* what) {
    ASSERT_TRUE(p.has_value()) << what;
    EXPECT_NEAR(p->x, x, 1e-9) << what;
    EXPECT_NEAR(p->y, y, 1e-9) << what;
}
} // namespace

TEST(GeomUtils, LineIntersection) {
    Point result(7, 7);
    EXPECT_FALSE(GeomUtils::lineIntersectLine(0, 0, 1, 1, 0, 1, 1, 2, &result).has_value());
    EXPECT_EQ(result, Point(7, 7));                                                 // left unchanged
    EXPECT_FALSE(GeomUtils::lineIntersectLine(0, 0, 1, 1, 2, 2, 3, 3).has_value()); // the same line
    expectPoint(GeomUtils::lineIntersectLine(-1, 0, 1, 0, 0, -1, 0, 1, &result), 0, 0,
                "perpendicular through origin");
    EXPECT_EQ(result, Point(0, 0));
    // Outside both pairs of points.
    expectPoint(GeomUtils::lineIntersectLine(0, 0, 1, 1, 10, 0, 11, -1), 5, 5, "beyond the segments");
}

TEST(GeomUtils, AngleNormalisation) {
    const double pi = GeomUtils::MATH_PI;
    // The range includes 0 but not the full turn: 2 * pi becomes 0, and -pi / 2 becomes 3 * pi /
    // 2.
    const std::pair<double, double> to360[] = {
        {-pi / 2, 3 * pi / 2}, {0, 0}, {2 * pi, 0}, {5 * pi, pi}, {-4 * pi, 0}};
    for (const auto& [in, out] : to360) {
        EXPECT_NEAR(GeomUtils::normalizeAngle360(in), out, 1e-12) << in;
    }
    // Here the range includes -pi but not pi, so a half turn comes out negative.
    const std::pair<double, double> toPi[] = {{pi, -pi}, {3 * pi / 2, -pi / 2}, {-pi, -pi}, {pi / 2, pi / 2}};
    for (const auto& [in, out] : toPi) {
        EXPECT_NEAR(GeomUtils::normalizeAngle(in), out, 1e-12) << in;
    }
}

TEST(GeomUtils, NextPowerOfTwo) {
    // Zero and negative inputs give 1, and a power of two gives itself. 1 << 30 is the largest
    // power of two a 32-bit signed integer can hold.
    const std::pair<std::int32_t, std::int64_t> cases[] = {
        {0, 1}, {1, 1}, {2, 2}, {3, 4}, {1024, 1024}, {1025, 2048}, {-5, 1}, {1 << 30, 1 << 30}};
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(GeomUtils::getNextPowerOfTwo(in), out) << in;
    }
}

TEST(GeomUtils, PathLookAhead) {
    const std::vector<Point> path = {{0, 0}, {10, 0}, {10, 10}};
    struct Case {
        const char* name;
        Point loc;
        double distance;
        std::optional<Point> expected;
    };
    // In the first row the nearest point to (5, 1) is (5, 0); 5 of the 10 units reach the corner
    // and the other 5 go up to (10, 5). From (-5, 0) the stretch up to the first point counts too,
    // so 3 units end at (-2, 0).
    const Case cases[] = {
        {"from the nearest point on the first segment", {5, 1}, 10, Point(10, 5)},
        {"before the start the walk begins at loc itself", {-5, 0}, 3, Point(-2, 0)},
        {"longer than the rest gives the last point", {5, 1}, 100, Point(10, 10)},
        {"ending exactly on the last point gives none", {5, 0}, 15, std::nullopt},
        {"nearest on the second segment", {11, 4}, 2, Point(10, 6)},
        {"zero distance at a point on the path", {5, 0}, 0, Point(5, 0)},
    };
    for (const auto& c : cases) {
        auto got = GeomUtils::pathLookAhead(c.loc, c.distance, path);
        if (!c.expected) {
            EXPECT_FALSE(got.has_value()) << c.name;
        } else {
            expectPoint(got, c.expected->x, c.expected->y, c.name);
        }
    }
    EXPECT_FALSE(GeomUtils::pathLookAhead({0, 0}, 5, {}).has_value());
    // The repeated point makes a first segment of length zero, which must not be divided by. The
    // walk starts at (3, 4) and covers 2.5 of the next 5 units, half of that segment.
    expectPoint(GeomUtils::pathLookAhead({0, 0}, 2.5, {{3, 4}, {3, 4}, {6, 8}}), 4.5, 6, "a repeated point");
    // With a single point the walk runs straight from loc toward it.
    expectPoint(GeomUtils::pathLookAhead({0, 0}, 2, {{0, 4}}), 0, 2, "a one-point path");
    Point reuse;
    GeomUtils::pathLookAhead({5, 1}, 10, path, &reuse);
    EXPECT_EQ(reuse, Point(10, 5));
}

TEST(GeomUtils, SmallFormulas) {
    // (0.5 - 0.2) / (1 - 0.2) is 0.375. Inside the dead zone the result is negative and not cut to
    // 0, so a caller has to deal with that.
    EXPECT_DOUBLE_EQ(GeomUtils::linearDeadzone(0.5, 0.2), 0.375);
    EXPECT_LT(GeomUtils::linearDeadzone(0.1, 0.2), 0);
    expectPoint(GeomUtils::getNormalPoint({3, 5}, {0, 0}, {10, 0}), 3, 0, "projection");
    // A line whose two points coincide has no direction, and the projection gives that point.
    expectPoint(GeomUtils::getNormalPoint({3, 5}, {2, 2}, {2, 2}), 2, 2, "zero-length line");
    Point p(2, 3);
    GeomUtils::scalePoint(p, 2);
    EXPECT_EQ(p, Point(4, 6));
    // The shift comes first: (2, 1) less (1, 1) is (1, 0), and a quarter turn makes it (0, 1).
    // Turning first would give (-2, 1).
    expectPoint(GeomUtils::shiftAndRotate({2, 1}, {1, 1}, GeomUtils::HALF_PI), 0, 1, "shift and rotate");
    expectPoint(GeomUtils::interpolate({0, 0}, {10, 20}, 0.25), 2.5, 5, "interpolate");
    EXPECT_DOUBLE_EQ(GeomUtils::getDistance2Points({0, 0}, {3, 4}), 5);
}
