#pragma once

#include <array>

#include "platform/display/BitmapFilter.h"

namespace platform {

// A 4 x 5 matrix over (R, G, B, A, 1), row-major: R' = m[0]*R + m[1]*G + m[2]*B + m[3]*A + m[4], and
// so on; offsets are in 0..255 units.
class ColorMatrixFilter : public BitmapFilterBase<ColorMatrixFilter> {
public:
    std::array<double, 20> matrix{1, 0, 0, 0, 0, //
                                  0, 1, 0, 0, 0, //
                                  0, 0, 1, 0, 0, //
                                  0, 0, 0, 1, 0};

    ColorMatrixFilter() = default;
    explicit ColorMatrixFilter(const std::array<double, 20>& m) : matrix(m) {}
    [[nodiscard]] std::string kind() const override { return "colorMatrix"; }
};

} // namespace platform
