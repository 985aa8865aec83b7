#pragma once

#include <string>

#include "platform/display/Point.h"

namespace platform {

// An axis-aligned rectangle. A width or height of zero or less makes it empty; an empty rectangle
// takes no part in a union.
class Rectangle {
public:
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

    [[nodiscard]] double left() const { return x; }
    [[nodiscard]] double top() const { return y; }
    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    [[nodiscard]] Point topLeft() const { return {x, y}; }
    [[nodiscard]] Point bottomRight() const { return {right(), bottom()}; }
    [[nodiscard]] bool isEmpty() const { return !(width > 0) || !(height > 0); }

    // Left and top edges are inside, right and bottom edges are not.
    [[nodiscard]] bool contains(double px, double py) const {
        return px >= x && px < right() && py >= y && py < bottom();
    }
    [[nodiscard]] bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    [[nodiscard]] bool containsRect(const Rectangle& r) const;
    [[nodiscard]] bool intersects(const Rectangle& r) const { return !intersection(r).isEmpty(); }
    // The overlap, or an empty (0, 0, 0, 0) rectangle when there is none.
    [[nodiscard]] Rectangle intersection(const Rectangle& r) const;
    [[nodiscard]] Rectangle unionWith(const Rectangle& r) const;
    void inflate(double dx, double dy);
    void offset(double dx, double dy) {
        x += dx;
        y += dy;
    }
    void setEmpty() { x = y = width = height = 0; }
    [[nodiscard]] std::string toString() const;

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

} // namespace platform
