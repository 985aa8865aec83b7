#pragma once

#include <string_view>

namespace vess::datatypes::structures {

// The kinds of building (`type` of a base type); any value not listed counts as `NORMAL`.
struct StructureTypeEnum {
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view CRAFTER = "crafter";
    static constexpr std::string_view CHARACTER = "character";
    static constexpr std::string_view REVISIT_CHARACTER = "character_revisit";
    static constexpr std::string_view TRADING_POST = "trading_post";
    static constexpr std::string_view THEATER = "theatre";
    static constexpr std::string_view SOCIAL_METER = "social";
    static constexpr std::string_view MESSAGES = "messages";
    static constexpr std::string_view ZEPPELIN = "zeppelin";
    static constexpr std::string_view TROPHY = "trophy";
};

} // namespace vess::datatypes::structures
