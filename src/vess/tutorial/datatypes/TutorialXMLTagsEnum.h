/*
 * Gives the XML tag names of step data as compile-time text views, together with a declared check
 * of a tag against the list. The views point at string literals, which last for the whole program,
 * so they can be kept or passed on without a copy. Being static constexpr members they are inline,
 * so the header can be included in many units without a separate definition.
 */
#pragma once

#include <string_view>

namespace vess::tutorial::datatypes {

// The tags a step's action-data children may carry. The list is closed: a definition file with any
// other tag (case counts) is a fault in the data, and the parser stops on it.
struct TutorialXMLTagsEnum {
    // The spellings follow no single style: "Entity_type", "CharacterName", "HUD_BUTTON" and
    // "action_type" must be kept letter for letter, since the data is matched by case.
    static constexpr std::string_view ENTITY_TYPE = "Entity_type";
    static constexpr std::string_view ENTITY_NAME = "Entity_name";
    static constexpr std::string_view SIMULATE_CLICK = "click";
    static constexpr std::string_view CHARACTER_NAME = "CharacterName";
    static constexpr std::string_view DIALOGUE = "Dialogue";
    // A tag of its own, not a prefix match of "Dialogue": views compare over their whole length.
    static constexpr std::string_view DIALOGUE1 = "Dialogue1";
    static constexpr std::string_view INKLINGS_INTRO = "InklingsIntro";
    static constexpr std::string_view MOVIECLIP_NAME = "MovieclipName";
    static constexpr std::string_view ASSET_NAME = "AssetName";
    static constexpr std::string_view HUD_BUTTON = "HUD_BUTTON";
    static constexpr std::string_view ACTION_TYPE = "action_type";
    static constexpr std::string_view HIGHLIGHT_TYPE = "highlight_type";
    static constexpr std::string_view HIGHLIGHT_ALPHA = "highlight_alpha";
    static constexpr std::string_view ARROW = "arrow";
    static constexpr std::string_view MACROQUEST = "macroQuest";
    static constexpr std::string_view TYPE = "type";
    static constexpr std::string_view NAME = "name";
    static constexpr std::string_view SCENENAME = "sceneName";
    static constexpr std::string_view TIME = "time";
    static constexpr std::string_view TOGGLE = "toggle";
    static constexpr std::string_view ENABLE = "enable";
    static constexpr std::string_view VISIBLE = "visible";
    static constexpr std::string_view DEVICE = "device";
    static constexpr std::string_view HIGHLIGHT_SPECIAL_OBJECT = "HighlightSpecialObject";
    static constexpr std::string_view HIGHLIGHT_CRAFTING_ITEM = "HighlightCraftingItem";
    static constexpr std::string_view VIDEO_NAME = "video_name";
    static constexpr std::string_view ITEM = "item";
    static constexpr std::string_view STEP_LABEL = "stepLabel";
    static constexpr std::string_view FLAG = "flag";
    static constexpr std::string_view BUILDING_NAME = "building_name";
    static constexpr std::string_view OVER_UI = "showOverUI";
    static constexpr std::string_view CRAFT_TYPE = "craftType";
    static constexpr std::string_view PADDING = "padding";
    static constexpr std::string_view TAB_NAME = "tabName";

    // Needs no object, and takes a view, so a literal or a std::string can be passed without
    // copying its text.
    [[nodiscard]] static bool isValidTag(std::string_view tag);
};

} // namespace vess::tutorial::datatypes
