#pragma once

#include <concepts>
#include <cstdint>

#include "platform/core/IntConversion.h"
#include "platform/display/Point.h"

namespace r51core::ui {

// Anything with a size and two scale factors: display-list objects, GPU display objects and both
// kinds of text field.
template <class T>
concept Scalable = requires(T& t, const T& c, double v) {
    { c.width() } -> std::convertible_to<double>;
    { c.height() } -> std::convertible_to<double>;
    t.setWidth(v);
    t.setHeight(v);
    t.setScaleX(v);
    t.setScaleY(v);
};

// Scale modes and the fitting of an object into a box by one of them.
class Layout {
public:
    static constexpr std::uint32_t NO_BORDER = 0;
    static constexpr std::uint32_t EXACT_FIT = 1;
    static constexpr std::uint32_t NO_SCALE = 2;
    static constexpr std::uint32_t SHOW_ALL = 3;
    static constexpr std::uint32_t WIDTH_ONLY = 4;
    static constexpr std::uint32_t HEIGHT_ONLY = 5;
    static constexpr std::uint32_t WIDTH_ASPECT = 6;
    static constexpr std::uint32_t HEIGHT_ASPECT = 7;

    Layout() = delete;

    // The horizontal and vertical factors that put an inputWidth x inputHeight object into the box.
    // A box side of 0 leaves that side unconstrained; a factor a mode leaves unset is NaN. Written
    // into `destination` (and returned) when one is given, so callers in a loop need not allocate.
    static platform::Point calculateScale(double inputWidth, double inputHeight, double width = 0,
                                          double height = 0, std::uint32_t scaleMode = NO_BORDER,
                                          platform::Point* destination = nullptr);

    // Scales `target` into the box. The factors come from the target's size at scale 1, so an
    // earlier scale never carries into the result; a side less than one unit long is sized to the
    // box directly, since no factor can be taken from it. A null target is ignored.
    template <Scalable T>
    static void scale(T* target, double width = 0, double height = 0, std::uint32_t scaleMode = NO_BORDER);

private:
    // `scale` computes into this one point so that it allocates nothing (one thread).
    static platform::Point scratch_;
};

template <Scalable T> void Layout::scale(T* target, double width, double height, std::uint32_t scaleMode) {
    if (target == nullptr) {
        return;
    }
    target->setScaleX(1);
    target->setScaleY(1);
    if (scaleMode == NO_SCALE) {
        return;
    }
    // Whole sizes by the runtime's uint() cut: 99.6 counts as 99, NaN as 0.
    const std::uint32_t w = platform::toUint32(target->width());
    const std::uint32_t h = platform::toUint32(target->height());
    calculateScale(w, h, width, height, scaleMode, &scratch_);
    if (w == 0) {
        target->setWidth(width);
    } else if (scratch_.x == scratch_.x) {
        target->setScaleX(scratch_.x);
    }
    if (h == 0) {
        target->setHeight(height);
    } else if (scratch_.y == scratch_.y) {
        target->setScaleY(scratch_.y);
    }
}

} // namespace r51core::ui
