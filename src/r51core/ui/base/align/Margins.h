#pragma once

namespace r51core::ui {

// Insets as fractions of the reference box: left and right of its width, top and bottom of its
// height (0.05 is five per cent). Negative values push outward. A plain record: whoever passes one
// keeps it.
struct Margins {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    Margins() = default;
    // Left, right, top, bottom: the order every inset record of the toolkit takes.
    explicit Margins(double l, double r = 0, double t = 0, double b = 0)
        : left(l), right(r), top(t), bottom(b) {}

    void setAll(double value) { left = right = top = bottom = value; }
    [[nodiscard]] double getPixelsLeft(double width) const { return width * left; }
    [[nodiscard]] double getPixelsRight(double width) const { return width * right; }
    [[nodiscard]] double getPixelsTop(double height) const { return height * top; }
    [[nodiscard]] double getPixelsBottom(double height) const { return height * bottom; }
};

} // namespace r51core::ui
