/*
 * Keeps the key texts of A/B tests as compile-time constants, so code that refers to a test shares
 * one spelling.
 */
#pragma once

#include <string_view>

namespace vess::datatypes {

// Keys of the A/B tests the game knows by name.
struct ABTestValueKeyEnum {
    static constexpr std::string_view MAX_ENERGY_MOBILE = "max_energy_mobile";
    static constexpr std::string_view MATERIAL_CASH_COST = "material_cash_cost";
    static constexpr std::string_view INITIAL_VIDEO = "initialvideo";
    // The constant says ratio but the key text says rate; searching for one spelling will not find
    // the other.
    static constexpr std::string_view MATERIAL_DROP_RATIO = "material_drop_rate";
    static constexpr std::string_view INITIAL_REAL_CASH = "initial_real_cash";
    static constexpr std::string_view CRAFTING_TIME = "crafting_time";
    static constexpr std::string_view ENERGY_COST = "energy_cost";
    static constexpr std::string_view CRAFTING_SLOT_COST = "crafting_slot_cost";
    // The plain key and its _fb and _mobile forms below are three separate keys; nothing here
    // falls back from one to another.
    static constexpr std::string_view ENERGY_REGENERATE_INTERVAL = "energy_regenerate_interval";
    static constexpr std::string_view CRAFTING_TIME_QUEST = "crafting_time_quest";
    static constexpr std::string_view SHARD_TEST_1 = "shard_test_1";
    static constexpr std::string_view SHARD_TEST_2 = "shard_test_2";
    static constexpr std::string_view ENERGY_REGENERATE_INTERVAL_FB = "energy_regenerate_interval_fb";
    static constexpr std::string_view ENERGY_REGENERATE_INTERVAL_MOBILE = "energy_regenerate_interval_mobile";
    static constexpr std::string_view IS_BURSTLY_ENABLED = "is_burstly_enabled";
    // Here too the text differs from the constant's name.
    static constexpr std::string_view LOG_THROTTLE_SETTING = "logging_throttle";
};

} // namespace vess::datatypes
