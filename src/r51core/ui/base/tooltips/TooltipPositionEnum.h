#pragma once

namespace r51core::ui {

// Where a tooltip's arrow sits; the tooltip stands on the opposite side of its target.
class TooltipPositionEnum {
public:
    static constexpr const char* TOP = "top";
    static constexpr const char* BOTTOM = "bottom";
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* TOP_LEFT = "top_left";
    static constexpr const char* TOP_RIGHT = "top_right";
    static constexpr const char* BOTTOM_LEFT = "bottom_left";
    static constexpr const char* BOTTOM_RIGHT = "bottom_right";
};

} // namespace r51core::ui
