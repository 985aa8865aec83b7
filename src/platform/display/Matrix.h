#pragma once

#include <string>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {

// The runtime's 2-D affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
class Matrix {
public:
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
        : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}

    void identity() { *this = Matrix(); }
    // Appends `m`: afterwards this maps p to m(this(p)), as the runtime's concat.
    void concat(const Matrix& m);
    // Inverts in place; a singular matrix becomes the all-zero matrix with the translation
    // negated, so that nothing it maps can be hit.
    void invert();
    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    void scale(double sx, double sy);
    void rotate(double radians);
    // scale, then rotate, then translate.
    void createBox(double scaleX, double scaleY, double rotation = 0, double x = 0, double y = 0);
    // The matrix the runtime's gradient fills take: maps the unit gradient square (-819.2 .. 819.2)
    // onto the box.
    void createGradientBox(double width, double height, double rotation = 0, double x = 0, double y = 0);

    [[nodiscard]] Point transformPoint(const Point& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    [[nodiscard]] Point deltaTransformPoint(const Point& p) const {
        return {a * p.x + c * p.y, b * p.x + d * p.y};
    }
    // The axis-aligned bounds of the transformed rectangle.
    [[nodiscard]] Rectangle transformRect(const Rectangle& r) const;
    [[nodiscard]] Matrix inverted() const {
        Matrix m = *this;
        m.invert();
        return m;
    }
    // outer * inner: the matrix that applies `inner` first, then `outer`.
    [[nodiscard]] static Matrix multiply(const Matrix& outer, const Matrix& inner);
    [[nodiscard]] std::string toString() const;

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace platform
