/*
 * Holds the settings of a glow effect as plain public fields and reports itself as "glow" through
 * kind(). Values are stored exactly as given, with no clamping, and no drawing happens here.
 */
#pragma once

#include <cstdint>

#include "platform/display/BitmapFilter.h"

namespace platform {

class GlowFilter : public BitmapFilterBase<GlowFilter> {
public:
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    GlowFilter() = default;
    GlowFilter(std::uint32_t c, double a = 1, double bx = 6, double by = 6, double s = 2, int q = 1,
               bool in = false, bool ko = false)
        : color(c), alpha(a), blurX(bx), blurY(by), strength(s), quality(q), inner(in), knockout(ko) {}
    [[nodiscard]] std::string kind() const override { return "glow"; }
};

} // namespace platform
