#pragma once

namespace platform::render {

// A 2-D affine transform as the renderer uses it (float, the display list's matrix layout):
// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // this applied after `inner`: (this * inner)(p) == this(inner(p)).
    [[nodiscard]] Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    [[nodiscard]] float mapX(float x, float y) const { return a * x + c * y + tx; }
    [[nodiscard]] float mapY(float x, float y) const { return b * x + d * y + ty; }
    [[nodiscard]] Affine inverted() const {
        float det = a * d - b * c;
        if (det == 0) {
            return {0, 0, 0, 0, 0, 0};
        }
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // True when the transform keeps axis-aligned rectangles axis-aligned (no rotation or skew).
    [[nodiscard]] bool axisAligned() const { return b == 0 && c == 0; }
    static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
};

} // namespace platform::render
