/*
 * Stores blur settings as plain values and reports its kind; the base class supplies clone(),
 * which copies every field.
 */
#pragma once

#include "platform/display/BitmapFilter.h"

namespace platform {

class BlurFilter : public BitmapFilterBase<BlurFilter> {
public:
    double blurX = 4, blurY = 4;
    int quality = 1;

    BlurFilter() = default;
    BlurFilter(double bx, double by, int q = 1) : blurX(bx), blurY(by), quality(q) {}
    [[nodiscard]] std::string kind() const override { return "blur"; }
};

} // namespace platform
