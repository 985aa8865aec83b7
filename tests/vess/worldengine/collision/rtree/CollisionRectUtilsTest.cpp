/*
 * Pins the edge behaviour of the static rectangle helpers, where their numbers are cut to
 * integers, wrap at 32 bits or meet exactly at an edge. The helpers hold no state in these tests,
 * so each test feeds literals and compares the result. Point, overlap and containment checks use
 * one rectangle, so their different treatment of edges can be read side by side.
 */
#include "vess/worldengine/collision/rtree/CollisionRectUtils.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using platform::Rectangle;
using vess::worldengine::collision::CollisionRectUtils;

TEST(CollisionRectUtils, SquarifiedRatioCutsItsArgumentsAndWrapsTheArea) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double w, h, fill;
        double expected; // NaN: a zero area
        const char* why;
    };
    const Case cases[] = {
        {10, 20, 3, 3 * 15.0 * 15.0, "fill times the half perimeter squared"},
        {10.9, 20.99, 3.7, 3 * 15.0 * 15.0, "sizes and fill cut toward zero"},
        {-10.9, -20.5, 2, 2 * 15.0 * 15.0, "negative sizes cut toward zero as well"},
        {0.99, 500, 2, nan, "a size below 1 cuts to 0: zero area"},
        {nan, 10, 2, nan, "NaN cuts to 0"},
        {inf, 10, 2, nan, "an infinity cuts to 0"},
        {10, 10, 0.5, 0, "a fill below 1 cuts to 0"},
        // 4294967306 is 2^32 + 10: modulo 2^32 it is 10.
        {4294967306.0, 20, 3, 3 * 15.0 * 15.0, "sizes modulo 2^32"},
        // 65536 x 65536 = 2^32 wraps to an area of 0.
        {65536, 65536, 1, nan, "the area is a 32-bit product"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const double r = CollisionRectUtils::squarifiedRatio(c.w, c.h, c.fill);
        // NaN equals nothing, itself included, so a comparison by distance would fail; a zero area
        // gives 0 / 0 and needs its own check.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(r)) << r;
        } else {
            EXPECT_NEAR(r, c.expected, 1e-9 * std::max(1.0, c.expected));
        }
    }
    // 46341 x 46341 passes 2^31: the product wraps negative, and the ratio keeps the sign of the
    // area twice over (area × fill / (area / half²)), so it stays fill × half².
    EXPECT_NEAR(CollisionRectUtils::squarifiedRatio(46341, 46341, 1), 46341.0 * 46341.0, 1);
}

TEST(CollisionRectUtils, ToInt32FollowsTheRuntimeRule) {
    // 2^31 wraps to -2^31, written as -2147483647 - 1 because 2147483648 does not fit an int
    // literal.
    EXPECT_EQ(CollisionRectUtils::toInt32(2147483648.0), -2147483647 - 1);
    EXPECT_EQ(CollisionRectUtils::toInt32(-2147483649.0), 2147483647);
    EXPECT_EQ(CollisionRectUtils::toInt32(-3.9), -3);
    EXPECT_EQ(CollisionRectUtils::toInt32(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(CollisionRectUtils, PointTestIncludesEdgesAndOverlapExcludesThem) {
    const Rectangle r{10, 20, 30, 40}; // right 40, bottom 60
    EXPECT_TRUE(CollisionRectUtils::containsPoint(r, 40, 60));
    EXPECT_TRUE(CollisionRectUtils::containsPoint(r, 10, 20));
    EXPECT_FALSE(CollisionRectUtils::containsPoint(r, 40.001, 30));

    EXPECT_FALSE(CollisionRectUtils::overlapRectangle(r, {40, 20, 5, 5})) << "touches the right edge";
    EXPECT_FALSE(CollisionRectUtils::overlapRectangle(r, {10, 60, 5, 5})) << "touches the bottom edge";
    // Reaches half a unit into r on both axes, which is enough to overlap.
    EXPECT_TRUE(CollisionRectUtils::overlapRectangle(r, {39.5, 59.5, 5, 5}));

    EXPECT_TRUE(CollisionRectUtils::containsRectangle({10, 20, 30, 40}, r)) << "equal rectangles";
    // Left edge 9 lies outside r's 10.
    EXPECT_FALSE(CollisionRectUtils::containsRectangle({9, 20, 5, 5}, r));
}

TEST(CollisionRectUtils, ExpandRectangleGrowsInPlace) {
    Rectangle a{10, 10, 10, 10};
    // Left min(10, -5) = -5, top min(10, 15) = 10, right max(20, -3) = 20, bottom max(20, 45) =
    // 45: hence 25 wide and 35 high.
    Rectangle& back = CollisionRectUtils::expandRectangle(a, {-5, 15, 2, 30});
    EXPECT_EQ(&back, &a);
    EXPECT_EQ(a, (Rectangle{-5, 10, 25, 35}));
}

} // namespace
