/*
 * Names the groups as compile-time text, so that code asking for a group shares one spelling with
 * the table. There is no logic or state; changing a text here without the table's data makes the
 * two disagree.
 */
#pragma once

#include <string_view>

namespace vess::datatypes::rule {

// Groups of the rule table.
struct RuleGroupEnum {
    static constexpr std::string_view GAME = "game";
    static constexpr std::string_view MASTERY = "mastery";
    // "mastery" also begins the three group names that follow, so a group has to be matched by its
    // whole text and not by its beginning.
    static constexpr std::string_view MASTERY_LSD = "mastery_lsd";
    static constexpr std::string_view MASTERY_SOCIAL = "mastery_social";
    static constexpr std::string_view MASTERY_T3 = "mastery_t3";
    static constexpr std::string_view LSD_TIME = "lsd_time";
    static constexpr std::string_view LSD_OBJECT = "lsd_object";
    static constexpr std::string_view QUEST = "quest";
    static constexpr std::string_view CRAFTING = "crafting";
    static constexpr std::string_view SPEEDUP = "speedup";
    static constexpr std::string_view NOTIFICATIONS = "notifications";
    static constexpr std::string_view MISSION_MASTERY = "mission_mastery";
    static constexpr std::string_view SOCIAL = "social";
    // The one text here that is not its constant in lower case: "mastery" comes first, which puts
    // it one suffix away from "mastery_social".
    static constexpr std::string_view SOCIAL_MASTERY_REWARD = "mastery_social_reward";
    static constexpr std::string_view TUTORIAL = "tutorial";
    static constexpr std::string_view HINT_DURATION_TIMER = "hint_duration_timer";
    static constexpr std::string_view HINT_COOLDOWN_TIMER = "hint_cooldown_timer";
    // Likewise the beginning of both timer groups above, yet a group of its own.
    static constexpr std::string_view HINT = "hint";
    static constexpr std::string_view COMBO_BAR = "combo_bar";
    static constexpr std::string_view SCENE_BLOCK = "scene_block";
    static constexpr std::string_view LSD_SCENE = "lsd_scene";
    static constexpr std::string_view REQUEST = "request";
    static constexpr std::string_view REVISIT = "revisit";
    static constexpr std::string_view STAGE_VIDEO = "stage_video";
    static constexpr std::string_view ANDROID = "android";
    static constexpr std::string_view BURSTLY = "burstly";
};

} // namespace vess::datatypes::rule
