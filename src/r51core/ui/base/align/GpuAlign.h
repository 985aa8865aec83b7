#pragma once

#include <cstdint>

#include "platform/display/Rectangle.h"
#include "r51core/ui/base/align/Align.h"

namespace platform::gpu {
class DisplayObject;
}

namespace r51core::ui {

// Align for objects of the GPU display layer. After placing, the mover's own bounds' left and
// top edges are taken off its position, so that content that does not start at the object's
// origin lands on the computed place. That correction runs on every call whatever the flags: an
// axis no flag sets moves by it again on each call. CENTER_X3 has no rule here.
class GpuAlign {
public:
    GpuAlign() = delete;

    static void alignTo(platform::gpu::DisplayObject* mover, const platform::Rectangle& bounds,
                        std::uint32_t align, const Margins* margins = nullptr,
                        const Padding* padding = nullptr);
    static void alignToParent(platform::gpu::DisplayObject* mover, std::uint32_t align,
                              const Margins* margins = nullptr, const Padding* padding = nullptr);

private:
    static platform::Rectangle scratch_;
};

} // namespace r51core::ui
