#pragma once

#include <cstdint>
#include <vector>

namespace platform::render {

struct Point2 {
    float x = 0, y = 0;
};

// Triangles in local space: positions and indices into them.
struct TriangleMesh {
    std::vector<Point2> points;
    std::vector<std::uint32_t> indices;
    void clear() {
        points.clear();
        indices.clear();
    }
};

enum class CapStyle : std::uint8_t { None, Round, Square };
enum class JointStyle : std::uint8_t { Round, Bevel, Miter };

// Turns vector outlines into triangles. Curves are flattened to within `tolerance` pixels of the
// true curve (pass the tolerance in local units: divide by the drawing scale).
class Tessellator {
public:
    // Appends the points of a quadratic curve from `from` through control `c` to `to`, excluding
    // `from`.
    static void flattenQuadratic(Point2 from, Point2 c, Point2 to, float tolerance, std::vector<Point2>& out);

    // Fills closed contours with the even-odd rule. A single contour (convex or not) is
    // ear-clipped; several contours are cut against each other, so a contour inside another makes
    // a hole. Contours whose outlines cross or touch each other are filled as horizontal spans, which
    // hold the even-odd rule for any outlines. An outline that crosses itself falls back to a fan and
    // may fill imperfectly.
    void fill(const std::vector<std::vector<Point2>>& contours, TriangleMesh& out);

    // Strokes a polyline of width `thickness` with the given joins and caps; a closed outline has
    // no caps.
    void stroke(const std::vector<Point2>& line, bool closed, float thickness, CapStyle caps,
                JointStyle joints, float miterLimit, float tolerance, TriangleMesh& out);

private:
    void earClip(const std::vector<Point2>& polygon, TriangleMesh& out);
    std::vector<Point2> merged_;
    std::vector<std::uint32_t> ring_;
};

} // namespace platform::render
