// Point, Rectangle, Matrix and ColorTransform: small value classes kept in one translation unit.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {

namespace {
std::string num(double v) {
    // Default stream formatting keeps six significant digits, so 1234567 prints as 1.23457e+06.
    std::ostringstream s;
    s << v;
    return s.str();
}
} // namespace

std::string Point::toString() const {
    return "(x=" + num(x) + ", y=" + num(y) + ")";
}

bool Rectangle::containsRect(const Rectangle& r) const {
    // An empty rectangle is contained in nothing, wherever it lies. For others, touching edges
    // count as inside.
    if (r.isEmpty()) {
        return false;
    }
    return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
}

Rectangle Rectangle::intersection(const Rectangle& r) const {
    double l = std::max(x, r.x);
    double t = std::max(y, r.y);
    double rr = std::min(right(), r.right());
    double bb = std::min(bottom(), r.bottom());
    // Rectangles that merely touch do not intersect: spans 0 to 10 and 10 to 20 give l = 10 and rr
    // = 10, so the result is the default rectangle.
    if (rr <= l || bb <= t) {
        return {};
    }
    return {l, t, rr - l, bb - t};
}

Rectangle Rectangle::unionWith(const Rectangle& r) const {
    // Empty rectangles are left out so that their position cannot stretch the result.
    if (isEmpty()) {
        return r;
    }
    if (r.isEmpty()) {
        return *this;
    }
    double l = std::min(x, r.x);
    double t = std::min(y, r.y);
    return {l, t, std::max(right(), r.right()) - l, std::max(bottom(), r.bottom()) - t};
}

// Moves every side outwards, keeping the centre: x 0 and width 10 with dx 2 become x -2 and width
// 14.
void Rectangle::inflate(double dx, double dy) {
    x -= dx;
    y -= dy;
    width += 2 * dx;
    height += 2 * dy;
}

std::string Rectangle::toString() const {
    return "(x=" + num(x) + ", y=" + num(y) + ", w=" + num(width) + ", h=" + num(height) + ")";
}

// The result applies i first, then o. With o scaling by 2 and i moving x by 5, tx is 10, and x = 1
// goes to 12, the same as (1 + 5) * 2.
Matrix Matrix::multiply(const Matrix& o, const Matrix& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

// Adds m as the last step, after what this matrix already does.
void Matrix::concat(const Matrix& m) {
    *this = multiply(m, *this);
}

void Matrix::invert() {
    double det = a * d - b * c;
    // Such a matrix has no usable inverse; this one sends every point to (-tx, -ty) and avoids the
    // division.
    if (det == 0 || !std::isfinite(det)) {
        *this = Matrix(0, 0, 0, 0, -tx, -ty);
        return;
    }
    // The new offset is the old one passed through the inverted 2x2 part and negated: scale 2 with
    // tx 10 gives scale 0.5 with tx -5, which takes 12 back to 1.
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    *this = Matrix(ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty));
}

void Matrix::scale(double sx, double sy) {
    concat(Matrix(sx, 0, 0, sy, 0, 0));
}

// Takes radians. The existing translation is turned as well, because the rotation is applied last.
void Matrix::rotate(double r) {
    double cs = std::cos(r), sn = std::sin(r);
    concat(Matrix(cs, sn, -sn, cs, 0, 0));
}

// Replaces the old values with a rotation, then the scale, then the offset; the order matters when
// sx and sy differ.
void Matrix::createBox(double sx, double sy, double r, double x, double y) {
    double cs = std::cos(r), sn = std::sin(r);
    *this = Matrix(cs * sx, sn * sy, -sn * sx, cs * sy, x, y);
}

void Matrix::createGradientBox(double w, double h, double r, double x, double y) {
    // The offset is the centre of the box. With r 0, x 10 and w 200, tx is 110, and -819.2 and
    // 819.2 land on the edges 10 and 210.
    createBox(w / 1638.4, h / 1638.4, r, x + w / 2, y + h / 2);
}

// Returns the upright box around all four moved corners, since a rotation or a negative scale can
// make any of them the extreme. A quarter turn takes (0, 0, 10, 20) to (-20, 0, 20, 10).
Rectangle Matrix::transformRect(const Rectangle& r) const {
    const Point corners[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                              transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
    double l = corners[0].x, t = corners[0].y, rr = l, bb = t;
    for (const auto& p : corners) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        rr = std::max(rr, p.x);
        bb = std::max(bb, p.y);
    }
    return {l, t, rr - l, bb - t};
}

std::string Matrix::toString() const {
    return "(a=" + num(a) + ", b=" + num(b) + ", c=" + num(c) + ", d=" + num(d) + ", tx=" + num(tx) +
           ", ty=" + num(ty) + ")";
}

std::uint32_t ColorTransform::color() const {
    // Clamped before the cast, so an offset outside 0 to 255 cannot spill into a neighbouring
    // channel; fractions are cut off.
    auto ch = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0)); };
    return (ch(redOffset) << 16) | (ch(greenOffset) << 8) | ch(blueOffset);
}

// With zero multipliers only the offsets remain, so every pixel takes the colour: 0xFF8000 gives
// 255, 128, 0. The alpha fields are left as they are.
void ColorTransform::setColor(std::uint32_t rgb) {
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

void ColorTransform::concat(const ColorTransform& s) {
    // s acts on the result of this transform: multiplier 0.5 and offset 10 followed by 2 and 5
    // give 1 and 25, so 100 becomes 125. Offsets come before multipliers so that the factors are
    // still unchanged when s is this same object.
    redOffset = redOffset * s.redMultiplier + s.redOffset;
    greenOffset = greenOffset * s.greenMultiplier + s.greenOffset;
    blueOffset = blueOffset * s.blueMultiplier + s.blueOffset;
    alphaOffset = alphaOffset * s.alphaMultiplier + s.alphaOffset;
    redMultiplier *= s.redMultiplier;
    greenMultiplier *= s.greenMultiplier;
    blueMultiplier *= s.blueMultiplier;
    alphaMultiplier *= s.alphaMultiplier;
}

bool ColorTransform::isIdentity() const {
    return *this == ColorTransform();
}

} // namespace platform
