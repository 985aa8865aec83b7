#pragma once

#include "platform/gpu/FragmentFilter.h"

namespace platform::gpu {

// Blurs the object itself; blur amounts in points.
class BlurFilter : public FragmentFilter {
public:
    explicit BlurFilter(double blurX = 4, double blurY = 4, double resolution = 1)
        : FragmentFilter(blurX, blurY, resolution) {}
};

} // namespace platform::gpu
