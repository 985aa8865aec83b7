#pragma once

#include <cstdint>

namespace vess::common {

// The stage's full-screen size in device pixels, which the GPU screens lay themselves out by. The
// game root keeps it up to date at every resize (and answers for it as `VessSharedGame::gpuAppWidth`
// and `gpuAppHeight`); it lives down here so that the screens, effects and scene helpers below the
// root can read it without reaching up to the root.
class GpuAppSize {
public:
    [[nodiscard]] static std::int32_t width();
    [[nodiscard]] static std::int32_t height();
    static void set(std::int32_t width, std::int32_t height);
};

} // namespace vess::common
