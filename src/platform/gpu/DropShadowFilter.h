#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/gpu/FragmentFilter.h"

namespace platform::gpu {

// The object's blurred silhouette in `color`, moved by `distance` along `angle` (radians, 0 to the
// right, clockwise on screen), drawn below the object.
class DropShadowFilter : public FragmentFilter {
public:
    explicit DropShadowFilter(double distance = 4, double angle = std::numbers::pi / 4,
                              std::uint32_t color = 0, double alpha = 0.5, double blur = 1,
                              double strength = 1, double resolution = 0.5)
        : FragmentFilter(blur, blur, resolution) {
        setTint(Tint{color & 0xFFFFFF, alpha, strength});
        setOffset(std::cos(angle) * distance, std::sin(angle) * distance);
    }
};

} // namespace platform::gpu
