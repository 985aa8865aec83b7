#pragma once

#include <cstdint>

#include "platform/gpu/FragmentFilter.h"

namespace platform::gpu {

// A coloured halo around the object: its blurred silhouette in `color`, its alpha multiplied by
// `strength` (clamped) and by `alpha`, drawn below the object.
class GlowFilter : public FragmentFilter {
public:
    explicit GlowFilter(std::uint32_t color = 0xFFFF00, double alpha = 1, double blur = 4,
                        double strength = 1, double resolution = 0.5)
        : FragmentFilter(blur, blur, resolution) {
        setTint(Tint{color & 0xFFFFFF, alpha, strength});
    }
};

} // namespace platform::gpu
