#pragma once

#include <string_view>

namespace vess::tutorial::tutorialActions::highlightActions::base {

// A highlight step's kind ("highlight_type"): which build hook the base calls. Any other value,
// and none, is a circle.
struct HighlightTypeEnum {
    static constexpr std::string_view CIRCLE_CUT_SPRITE = "circle_cut";
    static constexpr std::string_view RECTANGLE_CUT_SPRITE = "rectangle_cut";
    static constexpr std::string_view FILTER = "filter";
    static constexpr std::string_view PARTICLE_EFFECT = "particle_effect";
};

// The side of its target at which an overlay shows its arrow ("arrow").
struct HighlightArrowDirectionEnum {
    static constexpr std::string_view TOP = "top";
    static constexpr std::string_view BOTTOM = "bottom";
    static constexpr std::string_view LEFT = "left";
    static constexpr std::string_view RIGHT = "right";
};

} // namespace vess::tutorial::tutorialActions::highlightActions::base
