/*
 * Holds the texts that a step's `action_type` can be compared with; these are constants, with no
 * logic of their own. TutorialXmlParser copies the type text from the step's action data into
 * StepsVO::action_type without checking it against this list, so a misspelled type passes the
 * parse, while an invalid tag stops it. A parsed step with no type has the empty text, which
 * equals none of these constants. Each one views a string literal, so it stays valid for the whole
 * run and compares with a std::string without a copy.
 */
#pragma once

#include <string_view>

namespace vess::tutorial::datatypes {

// The step types of the definition file, spelled as the data spells them ("hightlight_island" and
// "shake_crona_animation" included): the step runner dispatches on these texts.
struct TutorialActionTypeEnum {
    static constexpr std::string_view SHOW_POPUP = "show_popup";
    static constexpr std::string_view SHOW_MOVIECLIP = "show_movieclip";
    static constexpr std::string_view SHOW_CONVERSATION_POPUP = "show_conversation_popup";
    static constexpr std::string_view TRANSITION = "transition";
    // Also the beginning of "zoom_out" further down, which is a separate type, so the two are told
    // apart by comparing the whole text and not a prefix.
    static constexpr std::string_view ZOOM = "zoom";
    static constexpr std::string_view PLAY_SCENE = "play_scene";
    static constexpr std::string_view GLOW_EFFECT = "glow_effect";
    static constexpr std::string_view CIRCLE_CUT_SPRITE = "circle_cut_sprite";
    static constexpr std::string_view TIME_OUT = "time_out";
    static constexpr std::string_view FIND_OBJECT = "find_object";
    static constexpr std::string_view EXIT_TUTORIAL_SCENE = "exit_tutorial_scene";
    static constexpr std::string_view SWITCH_TO_WORLD_VIEW = "switch_to_world_view";
    static constexpr std::string_view RESET_SCENE_TO_ORIGINAL = "reset_scene_to_original";
    static constexpr std::string_view POST_SCENE_EXIT = "post_scene_exit";
    static constexpr std::string_view KILL_ALL_POPUPS = "kill_all_popups";
    static constexpr std::string_view DAVAVE_OVERLAYS = "davave_overlays";
    // The extra "t" is part of the match: with the usual spelling, this constant would no longer
    // equal the text a parsed step carries.
    static constexpr std::string_view HIGHTLIGHT_ISLAND = "hightlight_island";
    static constexpr std::string_view INIT_QUESTS = "init_quests";
    static constexpr std::string_view WAIT_FOR_QUEST_LAUNCH = "wait_for_quest_launch";
    static constexpr std::string_view TOGGLE_UI_VISIBILITY = "toggle_ui_visibility";
    // Four types end in "conversation_popup" (show, show_independent, inklings and craft), so a
    // test on the ending alone would mix them up.
    static constexpr std::string_view SHOW_INDEPENDENT_CONVERSATION_POPUP =
        "show_independent_conversation_popup";
    static constexpr std::string_view RESUME_INK_ANIMATION = "resume_ink_animation";
    static constexpr std::string_view SHAKE_CRONA_ANIMATION = "shake_crona_animation";
    static constexpr std::string_view INKLINGS_CONVERSATION_POPUP = "inklings_conversation_popup";
    static constexpr std::string_view HIGHLIGHT_ACTION = "highlight_action";
    static constexpr std::string_view CRAFT_CONVERSATION_POPUP = "craft_conversation_popup";
    static constexpr std::string_view LSD_SCENE = "lsd_scene";
    static constexpr std::string_view QUEST_DESCRIPTION_POPUP_ACTION = "quest_description_popup_action";
    static constexpr std::string_view PLAY_VIDEO = "play_video";
    static constexpr std::string_view SHOW_INK_SPLASH_ANIMATION = "show_ink_splash_animation";
    // The combo meter and doober types come as pause and resume pairs; this list has no resume
    // text to go with "pause_hog_play".
    static constexpr std::string_view PAUSE_HOG_PLAY = "pause_hog_play";
    static constexpr std::string_view TOGGLE_TUTORIAL_MODE_ON_WORLDHUD = "toggle_tutorial_mode_on_worldhud";
    static constexpr std::string_view HIGHLIGHT_FIRST_OBJECT = "highlight_first_object";
    static constexpr std::string_view HIGHLIGHT_OBJECT_IN_QUADRANT = "highlight_object_in_quadrant";
    static constexpr std::string_view PAUSE_COMBO_METER_ACTION = "pause_combo_meter_action";
    static constexpr std::string_view RESUME_COMBO_METER_ACTION = "resume_combo_meter_action";
    static constexpr std::string_view TOGGLE_CHARACTER_BLD_VISIBILITY = "toggle_character_bld_visibility";
    static constexpr std::string_view CRAFTING_RECIPE_POPUP = "crafting_recipe_popup";
    static constexpr std::string_view PAUSE_DOOBER = "pause_doober";
    static constexpr std::string_view RESUME_DOOBER = "resume_doober";
    static constexpr std::string_view HOG_HUD_CLICK = "hog_hud_click";
    static constexpr std::string_view CHECK_STATE_AND_JUMP_STEPS = "check_state_and_jump_steps";
    static constexpr std::string_view TOGGLE_MASTERY_STAR_REWARD_PAUSED = "toggle_mastery_star_reward_paused";
    static constexpr std::string_view MARK_TUTORIAL = "mark_tutorial";
    // The text is plain "wait", without the constant's suffix. "wait_for_quest_launch" starts with
    // the same letters and is another type.
    static constexpr std::string_view WAIT_ACTION = "wait";
    static constexpr std::string_view DEREGISTER_OVERLAY = "deregister_overlay";
    static constexpr std::string_view HELP_BUTTON_HIGHLIGHT_EVENT = "help_button_highlight_event";
    static constexpr std::string_view SHOW_SOCIAL_MENU_POPUP = "show_social_menu_popup";
    static constexpr std::string_view FIRST_TAB_SELECT = "first_tab_select";
    static constexpr std::string_view TOGGLE_UPGRADED_ISLAND = "toggle_upgraded_island";
    static constexpr std::string_view SHOW_ANIMATED_CONVERSATION = "show_animated_conversation";
    static constexpr std::string_view SHOW_INDEPENDENT_ANIMATED_CONVERSATION =
        "show_independent_animated_conversation";
    static constexpr std::string_view INKLINGS_ANIMATED_CONVERSATION = "inklings_animated_conversation";
    static constexpr std::string_view SOCIAL_METER_CONVERSATION = "social_meter_conversation";
    static constexpr std::string_view PRELOAD_ASSETS = "preload_assets";
    // TutorialEnum::RATE_THIS_APP has the same text, but as a tutorial's key. The two do not
    // clash, since a key is kept in TutorialsVO::key and a type in StepsVO::action_type.
    static constexpr std::string_view RATE_THIS_APP = "rate_this_app";
    // The text has no "toggle" in it, unlike the constant's name, so look for "zoom_out" when
    // searching the definitions for this step.
    static constexpr std::string_view TOGGLE_ZOOM_OUT = "zoom_out";
    static constexpr std::string_view LOAD_FAKE_ISLAND = "load_fake_island";
    static constexpr std::string_view SET_VISITED_DAVAVE_FLAG = "set_visited_davave_flag";
};

} // namespace vess::tutorial::datatypes
