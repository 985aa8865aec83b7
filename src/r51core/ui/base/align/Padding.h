#pragma once

namespace r51core::ui {

// Insets in pixels. Negative values push outward. A plain record: whoever passes one keeps it.
struct Padding {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    Padding() = default;
    // Left, right, top, bottom, as Margins.
    explicit Padding(double l, double r = 0, double t = 0, double b = 0)
        : left(l), right(r), top(t), bottom(b) {}

    void setAll(double value) { left = right = top = bottom = value; }
};

} // namespace r51core::ui
