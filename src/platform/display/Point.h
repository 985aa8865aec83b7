#pragma once

#include <cmath>
#include <string>

namespace platform {

// A point in some display object's coordinate space.
class Point {
public:
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}

    [[nodiscard]] double length() const { return std::hypot(x, y); }
    [[nodiscard]] Point add(const Point& o) const { return {x + o.x, y + o.y}; }
    [[nodiscard]] Point subtract(const Point& o) const { return {x - o.x, y - o.y}; }
    [[nodiscard]] static double distance(const Point& a, const Point& b) {
        return std::hypot(a.x - b.x, a.y - b.y);
    }
    [[nodiscard]] static Point interpolate(const Point& a, const Point& b, double f) {
        // The runtime's argument order: f = 1 gives `a`, f = 0 gives `b`.
        return {b.x + (a.x - b.x) * f, b.y + (a.y - b.y) * f};
    }
    [[nodiscard]] std::string toString() const;

    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace platform
