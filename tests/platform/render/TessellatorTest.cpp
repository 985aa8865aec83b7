#include "platform/render/Tessellator.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

using platform::render::CapStyle;
using platform::render::JointStyle;
using platform::render::Point2;
using platform::render::Tessellator;
using platform::render::TriangleMesh;

namespace {

double meshArea(const TriangleMesh& m) {
    double s = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Point2 a = m.points[m.indices[i]], b = m.points[m.indices[i + 1]], c = m.points[m.indices[i + 2]];
        s += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return s;
}

// Whether a point is covered by some triangle of the mesh.
bool covers(const TriangleMesh& m, float x, float y) {
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Point2 a = m.points[m.indices[i]], b = m.points[m.indices[i + 1]], c = m.points[m.indices[i + 2]];
        float d1 = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        float d2 = (c.x - b.x) * (y - b.y) - (c.y - b.y) * (x - b.x);
        float d3 = (a.x - c.x) * (y - c.y) - (a.y - c.y) * (x - c.x);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) {
            return true;
        }
    }
    return false;
}

struct FillCase {
    const char* name;
    std::vector<std::vector<Point2>> contours;
    double area;
    std::vector<Point2> inside;
    std::vector<Point2> outside;
};

} // namespace

TEST(TessellatorTest, FillsCoverExactlyTheEvenOddArea) {
    const std::vector<FillCase> cases = {
        {"square clockwise", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, 100, {{5, 5}}, {{11, 5}}},
        {"square counter-clockwise", {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}}, 100, {{5, 5}}, {}},
        {"closing point repeated", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}}, 100, {{1, 9}}, {}},
        // An L: the notch must stay empty, which a fan from the first point would fill.
        {"concave L",
         {{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}},
         10 * 4 + 4 * 6,
         {{2, 8}, {8, 2}},
         {{8, 8}}},
        {"square with a hole",
         {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}},
         400 - 100,
         {{2, 10}, {18, 10}, {10, 2}},
         {{10, 10}}},
        {"hole wound the same way as the outline",
         {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{15, 5}, {15, 15}, {5, 15}, {5, 5}}},
         300,
         {{2, 2}},
         {{10, 10}}},
        {"island inside a hole",
         {{{0, 0}, {30, 0}, {30, 30}, {0, 30}},
          {{5, 5}, {25, 5}, {25, 25}, {5, 25}},
          {{10, 10}, {20, 10}, {20, 20}, {10, 20}}},
         900 - 400 + 100,
         {{15, 15}, {2, 15}},
         {{7, 15}}},
        {"two separate squares",
         {{{0, 0}, {5, 0}, {5, 5}, {0, 5}}, {{10, 0}, {15, 0}, {15, 5}, {10, 5}}},
         50,
         {{12, 2}},
         {{7, 2}}},
        {"degenerate line", {{{0, 0}, {10, 0}, {20, 0}}}, 0, {}, {{5, 0.5f}}},
        // A dimmed screen whose cut reaches past its bottom edge, as a tile at the foot of a page
        // makes it: the overlap is the hole and the part outside the screen is filled.
        {"hole reaching past the outline's edge",
         {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{5, 10}, {15, 10}, {15, 30}, {5, 30}}},
         400 + 200 - 2 * 100,
         {{2, 2}, {18, 18}, {2, 15}, {10, 25}},
         {{10, 15}, {10, 11}}},
        {"hole lying on the outline's edge",
         {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{5, 10}, {15, 10}, {15, 20}, {5, 20}}},
         300,
         {{2, 15}, {18, 15}, {10, 5}},
         {{10, 15}, {10, 19.5f}}},
        // A round cut over the screen's corner: an octagon of radius 6 (area 2·√2·36), the quarter
        // over the square a hole in both.
        {"octagon hole over the outline's corner",
         {{{0, 0}, {20, 0}, {20, 20}, {0, 20}},
          {{26, 20},
           {24.2426407f, 24.2426407f},
           {20, 26},
           {15.7573593f, 24.2426407f},
           {14, 20},
           {15.7573593f, 15.7573593f},
           {20, 14},
           {24.2426407f, 15.7573593f}}},
         400 + 2 * std::numbers::sqrt2 * 36 / 2,
         {{2, 2}, {23, 23}, {17, 23}, {23, 17}},
         {{18, 18}, {16, 19}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tessellator t;
        TriangleMesh mesh;
        t.fill(c.contours, mesh);
        EXPECT_NEAR(meshArea(mesh), c.area, 1e-3);
        for (Point2 p : c.inside) {
            EXPECT_TRUE(covers(mesh, p.x, p.y)) << p.x << "," << p.y;
        }
        for (Point2 p : c.outside) {
            EXPECT_FALSE(covers(mesh, p.x, p.y)) << p.x << "," << p.y;
        }
    }
}

TEST(TessellatorTest, StrokeCapsExtendTheLineByTheirShape) {
    struct Case {
        CapStyle caps;
        double area;
    };
    const float w = 4;
    const Case cases[] = {
        {CapStyle::None, 20 * w},
        {CapStyle::Square, (20 + w) * w},
        {CapStyle::Round, 20 * w + std::numbers::pi * (w / 2) * (w / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.caps));
        Tessellator t;
        TriangleMesh mesh;
        t.stroke({{0, 0}, {20, 0}}, false, w, c.caps, JointStyle::Round, 3, 0.05f, mesh);
        EXPECT_NEAR(meshArea(mesh), c.area, c.area * 0.02);
    }
}

TEST(TessellatorTest, JoinsFillTheOuterCornerByStyle) {
    // A right angle: legs of 20 along x then y, width 4. The segment quads leave a 2x2 gap at the
    // outer corner that the join covers: a triangle (bevel), a full square (miter), a quarter disc.
    const float hw = 2;
    std::vector<Point2> line = {{0, 0}, {20, 0}, {20, 20}};
    struct Case {
        JointStyle joints;
        float miterLimit;
        bool cornerCovered;   // the tip of the miter at (22, -2)
        bool diagonalCovered; // a point just inside the bevel edge
    };
    const Case cases[] = {
        {JointStyle::Miter, 3, true, true},
        {JointStyle::Miter, 1.2f, false, true}, // sqrt(2) > limit: falls back to a bevel
        {JointStyle::Bevel, 3, false, true},
        {JointStyle::Round, 3, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.joints));
        Tessellator t;
        TriangleMesh mesh;
        t.stroke(line, false, 2 * hw, CapStyle::None, c.joints, c.miterLimit, 0.05f, mesh);
        EXPECT_EQ(covers(mesh, 21.9f, -1.9f), c.cornerCovered);
        EXPECT_EQ(covers(mesh, 20.9f, -0.9f), c.diagonalCovered);
        EXPECT_TRUE(covers(mesh, 10, 1.5f));
        EXPECT_FALSE(covers(mesh, 10, 2.5f));
    }
}

TEST(TessellatorTest, ClosedOutlineHasNoCapsAndJoinsEveryCorner) {
    Tessellator t;
    TriangleMesh mesh;
    t.stroke({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, 2, CapStyle::Square, JointStyle::Miter, 3, 0.05f,
             mesh);
    for (Point2 corner :
         {Point2{-0.9f, -0.9f}, Point2{10.9f, -0.9f}, Point2{10.9f, 10.9f}, Point2{-0.9f, 10.9f}}) {
        EXPECT_TRUE(covers(mesh, corner.x, corner.y)) << corner.x << "," << corner.y;
    }
    EXPECT_FALSE(covers(mesh, 5, 5));
    EXPECT_FALSE(covers(mesh, -1.5f, 5)); // a square cap would reach past the outline's width
}

TEST(TessellatorTest, CurveFlatteningStaysWithinTolerance) {
    Point2 from{0, 0}, c{50, 100}, to{100, 0};
    for (float tol : {2.0f, 0.25f, 0.05f}) {
        std::vector<Point2> pts;
        Tessellator::flattenQuadratic(from, c, to, tol, pts);
        ASSERT_FALSE(pts.empty());
        EXPECT_FLOAT_EQ(pts.back().x, 100);
        // The curve's apex is at (50, 50); the chord through it must come within the tolerance.
        float best = 1e9f;
        Point2 prev = from;
        for (Point2 p : pts) {
            if (prev.x <= 50 && p.x >= 50) {
                float t = (50 - prev.x) / (p.x - prev.x);
                best = std::fabs(prev.y + t * (p.y - prev.y) - 50);
            }
            prev = p;
        }
        EXPECT_LE(best, tol * 1.01f) << tol;
    }
}
