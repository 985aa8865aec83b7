/*
 * Holds reward keys as compile-time texts; the text, not the constant's name, is what has to match
 * the data: REWARD_CASH, for instance, is "silver".
 */
#pragma once

#include <string_view>

namespace vess::util::common {

// Reward key names of the item notation.
struct RewardTypeEnum {
    static constexpr std::string_view REWARD_XP = "xp";
    static constexpr std::string_view REWARD_CASH = "silver";
    static constexpr std::string_view REWARD_CHAR = "form_gear";
    static constexpr std::string_view REWARD_UPGRADE = "form_dyecut";
    static constexpr std::string_view REWARD_BASE = "form_base";
    static constexpr std::string_view REWARD_PAPER = "form_paper";
};

} // namespace vess::util::common
