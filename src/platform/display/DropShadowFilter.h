/*
 * Holds the settings of a drop shadow as plain public fields, with no computing or range checks,
 * and names its filter type through kind().
 */
#pragma once

#include <cstdint>

#include "platform/display/BitmapFilter.h"

namespace platform {

class DropShadowFilter : public BitmapFilterBase<DropShadowFilter> {
public:
    double distance = 4;
    double angle = 45; // degrees
    std::uint32_t color = 0;
    double alpha = 1;
    double blurX = 4, blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;

    DropShadowFilter() = default;
    // These default arguments repeat the field initializers above; change both together, or
    // DropShadowFilter(4) will no longer match DropShadowFilter().
    DropShadowFilter(double dist, double ang = 45, std::uint32_t c = 0, double a = 1, double bx = 4,
                     double by = 4, double s = 1, int q = 1, bool in = false, bool ko = false,
                     bool hide = false)
        : distance(dist), angle(ang), color(c), alpha(a), blurX(bx), blurY(by), strength(s), quality(q),
          inner(in), knockout(ko), hideObject(hide) {}
    [[nodiscard]] std::string kind() const override { return "dropShadow"; }
};

} // namespace platform
