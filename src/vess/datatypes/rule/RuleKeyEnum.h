/*
 * Names the keys as compile-time text, with no logic, state or values: what a key stands for in
 * the table is read elsewhere. Most texts are complete keys, while one has to be extended before
 * use. Several differ from their constants in wording or word order, so take the text from here
 * and do not derive it from the constant's name.
 */
#pragma once

#include <string_view>

namespace vess::datatypes::rule {

// Keys of the rule table. METER_LEVEL_REWARD is a prefix: the level follows it.
struct RuleKeyEnum {
    // The energy maximum and the regenerate amount exist only with an "_fb" or "_mobile" ending,
    // so the caller has to choose the platform's key.
    static constexpr std::string_view MAXIMUM_ENERGY_FB = "maximum_energy_fb";
    static constexpr std::string_view MAXIMUM_ENERGY_MOBILE = "maximum_energy_mobile";
    static constexpr std::string_view ENERGY_REGENERATE_AMOUNT_FB = "energy_regenerate_amount_fb";
    static constexpr std::string_view ENERGY_REGENERATE_AMOUNT_MOBILE = "energy_regenerate_amount_mobile";
    // Unlike the amount, the interval also has a key without a platform ending; the three are
    // separate keys, and nothing here falls back from one to another.
    static constexpr std::string_view ENERGY_REGENERATE_INTERVAL = "energy_regenerate_interval";
    static constexpr std::string_view ENERGY_REGENERATE_INTERVAL_FB = "energy_regenerate_interval_fb";
    static constexpr std::string_view ENERGY_REGENERATE_INTERVAL_MOBILE = "energy_regenerate_interval_mobile";
    static constexpr std::string_view UPGRADE_REWARD = "upgrade_reward";
    static constexpr std::string_view MASTERY_STAR_REWARD = "mastery_star_reward";
    static constexpr std::string_view REVISIT_MASTERY_STAR_REWARD = "revisit_mastery_star_reward";
    static constexpr std::string_view CHARACTER_COMPLETE_REWARD = "character_complete_reward";
    static constexpr std::string_view MIN_LEVEL_SHOW_MESSAGE_NOTICE = "min_level_show_message_notice";
    static constexpr std::string_view MIN_LEVEL_SHOW_SYSTEM_MESSAGES = "min_level_show_system_messages";
    // The text is spelt and worded differently from the constant: a search of the table needs
    // "min_friends_to_default_gift".
    static constexpr std::string_view MIN_FIRNEDS_DEFAULT_TO_GIFT = "min_friends_to_default_gift";
    static constexpr std::string_view MIN_LEVEL_TO_SHOW_NEWSPAPER = "min_level_to_show_newspaper";
    // The text puts the limit last, "energy_by_item_max", unlike the "maximum_energy" keys above.
    static constexpr std::string_view MAX_ITEM_ENERGY = "energy_by_item_max";
    // Camel case, where nearly all other keys are lower case with underscores; the capitals are
    // part of the key.
    static constexpr std::string_view IOSAPPSTOREID = "iosAppStoreId";
    static constexpr std::string_view REVISIT_LIGHT_RECIPE = "revisit_light_recipe";
    static constexpr std::string_view FE_QUEST_ACTION_TRIGGER = "fe_quest_action_trigger";
    static constexpr std::string_view FREE_SPEEDUP_QUEST = "free_speedup_quest";
    static constexpr std::string_view CHARACTER_HEIGHT = "character_height";
    static constexpr std::string_view DEFAULT_CHARACTERS = "default_characters";
    // The text does not mention quests: the key is plain "default_icon".
    static constexpr std::string_view DEFAULT_QUEST_ICON = "default_icon";
    static constexpr std::string_view ALERT_IDLE_INTERVAL = "alert_idle_interval";
    static constexpr std::string_view ALERT_DURATION = "alert_duration";
    static constexpr std::string_view SLOT_COST = "slot_cost";
    static constexpr std::string_view SLOT_VARIABLE_COST = "slot_variable_cost";
    static constexpr std::string_view ZERO_COST_BARRIER = "zero_cost_barrier";
    static constexpr std::string_view SPEEDUP_CONVERSION_RATE = "speedup_conversion_rate";
    static constexpr std::string_view BLACKOUT_PERIOD = "blackout_period";
    static constexpr std::string_view INACTIVE_DAYS = "inactive_days";
    // The word "none", not an empty text, so a test for emptiness does not catch it.
    static constexpr std::string_view NONE_KEY = "none";
    static constexpr std::string_view BRONZE_KEY = "bronze";
    // Gold is declared before silver, so the order of these lines must not be read as a ranking.
    static constexpr std::string_view GOLD_KEY = "gold";
    static constexpr std::string_view SILVER_KEY = "silver";
    static constexpr std::string_view PLATINUM_KEY = "platinum";
    // These three keys are in capitals, and a lower-case "si_easy" would not equal the first.
    static constexpr std::string_view SI_EASY = "SI_EASY";
    static constexpr std::string_view SI_MEDIUM = "SI_MEDIUM";
    static constexpr std::string_view SI_HARD = "SI_HARD";
    // Easily confused with the next key: this one is complete and ends in "levels", the next ends
    // in an underscore and awaits a number.
    static constexpr std::string_view METER_REWARD_LEVELS = "meter_reward_levels";
    // For level 3 the full key is "meter_level_reward_3". Copy the view into a std::string before
    // appending, since a view cannot grow.
    static constexpr std::string_view METER_LEVEL_REWARD = "meter_level_reward_";
    static constexpr std::string_view METER_PLAY_REQUIREMENT = "meter_play_requirement";
    static constexpr std::string_view FBCONNECT_REWARD = "fbconnect_reward";
    static constexpr std::string_view DAVAVE_ISLAND_KEY = "davave_island_key";
    static constexpr std::string_view TUTORIAL_SCENE = "tutorial_scene";
    static constexpr std::string_view CHARACTER_CRAFTING = "character_crafting";
    static constexpr std::string_view TICK_INTERVAL = "tick_interval";
    static constexpr std::string_view DEFAULT_SCENE = "default_scene";
    static constexpr std::string_view CRAFT_TIME_SYNC_INTERVAL = "craft_time_sync_interval";
    static constexpr std::string_view TIME_INTERVALS = "time_intervals";
    static constexpr std::string_view HINT_IDLE_TIME_INTERVAL = "hint_idle_time_interval";
    static constexpr std::string_view CIRCLE_RADIUS = "circle_radius";
    static constexpr std::string_view IDLE_POPUP_TIME = "idle_popup_time";
    static constexpr std::string_view TAP_DURATION = "tap_duration";
    static constexpr std::string_view TAP_COUNT = "tap_count";
    static constexpr std::string_view BLOCK_DURATION = "block_duration";
    static constexpr std::string_view NEWSPAPER_SWIPE_TIMER = "newspaper_swipe_timer";
    static constexpr std::string_view DAILY_BONUS_REWARDS = "daily_bonus_reward_list";
    static constexpr std::string_view OUTOFFUEL_SMALL = "outoffuel_popup_small";
    static constexpr std::string_view OUTOFFUEL_LARGE = "outoffuel_popup_large";
    // The level number stands in the middle of the text, so no prefix can be extended as for the
    // meter rewards. Each level from 1 to 5 has its own constant, and a further level would need
    // another.
    static constexpr std::string_view LEVEL_1_FACTOR = "level_1_timer_factor";
    static constexpr std::string_view LEVEL_2_FACTOR = "level_2_timer_factor";
    static constexpr std::string_view LEVEL_3_FACTOR = "level_3_timer_factor";
    static constexpr std::string_view LEVEL_4_FACTOR = "level_4_timer_factor";
    static constexpr std::string_view LEVEL_5_FACTOR = "level_5_timer_factor";
    static constexpr std::string_view LSD_BANNER_TIMER = "lsd_banner_timer";
    static constexpr std::string_view UPGRADE_ENERGY_REDUCTION = "upgrade_energy_reduction";
    static constexpr std::string_view REVERSE_GIFT_LIST = "reverse_gift_list";
    // Neither "STRG" nor "limit" appears in the text, which is "max_community_friends".
    static constexpr std::string_view STRG_FRIEND_LIMIT = "max_community_friends";
    // This key and the next belong together by their texts: a number of invites and the time
    // period it applies to.
    static constexpr std::string_view MAX_FRIEND_INVITES = "max_friends_invite_over_time";
    static constexpr std::string_view MAX_FRIEND_INVITES_DELAY = "max_friends_invite_time_period";
    static constexpr std::string_view STAGEVIDEO_WHITELIST = "stagevideo_whitelist";
    static constexpr std::string_view ANDROID_FULLHD_LIST = "android_fullhd_list";
    // The text has "devices" in the plural and keeps the short "lst", unlike "list" in the key
    // above.
    static constexpr std::string_view ANDROID_FILTER_DEVICE_LST_CONTEXT =
        "android_filter_devices_lst_context";
    static constexpr std::string_view DEFAULT_PLAYID_PREFIX = "default_play_id_prefix";
    // The texts of these last three lack the prefix their constants carry. Words as general as
    // "payer" or "min_level" do not show by themselves where they belong, so use the constants and
    // not literals.
    static constexpr std::string_view BURSTLY_PAYER = "payer";
    static constexpr std::string_view BURSTLY_NONPAYER = "nonpayer";
    static constexpr std::string_view BURSTLY_MIN_LEVEL = "min_level";
};

} // namespace vess::datatypes::rule
