#pragma once

#include <string_view>

namespace vess::tutorial::datatypes {

// Names under which actions look up their settings. The upper-case ones are never valid tags
// (only "HUD_BUTTON" is), so a parsed step never holds them; they stay for actions built in code.
struct TutorialActionDataTypeEnum {
    static constexpr std::string_view ENTITY_TYPE = "ENTITY_TYPE";
    static constexpr std::string_view ENTITY_NAME = "ENTITY_NAME";
    static constexpr std::string_view SIMULATE_CLICK = "SIMULATE_CLICK";
    static constexpr std::string_view CHARACTER_NAME = "CHARACTER_NAME";
    static constexpr std::string_view DIALOGUE = "DIALOGUE";
    static constexpr std::string_view DIALOGUE1 = "DIALOGUE1";
    static constexpr std::string_view INKLINGS_INTRO = "INKLINGS_INTRO";
    static constexpr std::string_view HIGHLIGHT_SPECIAL_OBJECT = "HIGHLIGHT_SPECIAL_OBJECT";
    static constexpr std::string_view MOVIECLIP_NAME = "MOVIECLIP_NAME";
    static constexpr std::string_view ASSET_NAME = "ASSET_NAME";
    static constexpr std::string_view HUD_BUTTON = "HUD_BUTTON";
    static constexpr std::string_view QUEST_KEY = "QUEST_KEY";
    static constexpr std::string_view ACTION_TYPE = "action_type";
    static constexpr std::string_view HIGHLIGHT_TYPE = "highlight_type";
    static constexpr std::string_view HIGHLIGHT_ALPHA = "highlight_alpha";
    static constexpr std::string_view ARROW = "arrow";
    static constexpr std::string_view VISIBLE = "visible";
    static constexpr std::string_view NAME = "name";
};

} // namespace vess::tutorial::datatypes
