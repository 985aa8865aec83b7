#pragma once

#include <cstdint>

#include "platform/display/Rectangle.h"
#include "r51core/ui/base/align/Margins.h"
#include "r51core/ui/base/align/Padding.h"

namespace platform {
class DisplayObject;
}

namespace r51core::ui {

// The alignment flags every screen is laid out with, and the placing of a display-list
// object by them inside a box, its parent or another object. A centre is the pair of opposite edge
// bits; CENTER_X2 and CENTER_X3 are horizontal centres of their own. Callers combine flags with |.
class Align {
public:
    static constexpr std::uint32_t NONE = 0;
    static constexpr std::uint32_t AUTO = 1; // moves nothing here
    static constexpr std::uint32_t LEFT = 2;
    static constexpr std::uint32_t RIGHT = 4;
    static constexpr std::uint32_t TOP = 8;
    static constexpr std::uint32_t BOTTOM = 16;
    static constexpr std::uint32_t TOP_LEFT = TOP | LEFT;
    static constexpr std::uint32_t TOP_RIGHT = TOP | RIGHT;
    static constexpr std::uint32_t BOTTOM_LEFT = BOTTOM | LEFT;
    static constexpr std::uint32_t BOTTOM_RIGHT = BOTTOM | RIGHT;
    static constexpr std::uint32_t CENTER_X = LEFT | RIGHT;
    static constexpr std::uint32_t CENTER_Y = TOP | BOTTOM;
    static constexpr std::uint32_t CENTER_ALL = CENTER_X | CENTER_Y;
    static constexpr std::uint32_t CENTER_X2 = 32;
    static constexpr std::uint32_t CENTER_X3 = 64;

    // Shared by every call that passes no record (GpuAlign's too); never written.
    static const Margins DEFAULT_MARGINS;
    static const Padding DEFAULT_PADDING;

    Align() = delete;

    // Places `mover` inside `bounds` (in the mover's parent's coordinates). CENTER_X is measured
    // from 0, not from the inner left edge: it is the inner box's centre only without left insets,
    // which is how every caller uses it; CENTER_X2 is the inner box's centre. Positions are not
    // snapped. A null mover does nothing; null records are the shared zero ones.
    static void alignTo(platform::DisplayObject* mover, const platform::Rectangle& bounds,
                        std::uint32_t align, const Margins* margins = nullptr,
                        const Padding* padding = nullptr);
    // Inside (0, 0, parent's width, parent's height); nothing without a mover or a parent.
    static void alignToParent(platform::DisplayObject* mover, std::uint32_t align,
                              const Margins* margins = nullptr, const Padding* padding = nullptr);
    // Over another object: its parent's box when it is the mover's parent, else its own box in its
    // parent's coordinates (normally a sibling of the mover). Nothing when either is null.
    static void alignToClip(platform::DisplayObject* mover, const platform::DisplayObject* boundsClip,
                            std::uint32_t align, const Margins* margins = nullptr,
                            const Padding* padding = nullptr);
    // (x, y, width, height) of the object, written into `output` and returned when one is given.
    static platform::Rectangle getBoundsFrom(const platform::DisplayObject& boundsClip,
                                             platform::Rectangle* output = nullptr);

private:
    friend class GpuAlign;

    // The computation both layers share. `x` and `y` are moved only on an axis a flag sets; `gpu`
    // leaves CENTER_X3 without a rule of its own, as the GPU layer has none.
    static void place(double& x, double& y, double w, double h, const platform::Rectangle& bounds,
                      std::uint32_t align, const Margins* margins, const Padding* padding, bool gpu);

    // The parent and clip variants fill this one rectangle, so that alignment allocates nothing.
    static platform::Rectangle scratch_;
};

} // namespace r51core::ui
