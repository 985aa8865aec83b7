#pragma once

#include <cstdint>

namespace platform {

// Per-channel multipliers and offsets (offsets in 0..255 units), applied as
// channel' = channel * multiplier + offset.
class ColorTransform {
public:
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                   double ao = 0)
        : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am), redOffset(ro),
          greenOffset(go), blueOffset(bo), alphaOffset(ao) {}

    // Setting `color` makes every multiplier 0 and the offsets the colour's channels (a tint).
    [[nodiscard]] std::uint32_t color() const;
    void setColor(std::uint32_t rgb);
    // Applies `second` after this one.
    void concat(const ColorTransform& second);
    [[nodiscard]] bool isIdentity() const;

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace platform
