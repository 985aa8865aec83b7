#pragma once

#include <string_view>

namespace vess::datatypes::structures {

// The base keys of the hub's buildings.
struct StructureBaseKeyEnum {
    static constexpr std::string_view DAVAVE_HOUSE = "davave_house";
    // Scored by the number of unlocked islands.
    static constexpr std::string_view DAVAVE_VILLAGE = "davave_village";
    static constexpr std::string_view DAVAVE_THEATER = "davave_theater";
    static constexpr std::string_view DAVAVE_ZEPPELIN = "davave_zeppelin";
    static constexpr std::string_view DAVAVE_SOCIAL = "davave_social";
    // Scored by the player's comeback count.
    static constexpr std::string_view DAVAVE_MESSAGES = "davave_messages";
    static constexpr std::string_view DAVAVE_TROPHY = "davave_trophy";
};

} // namespace vess::datatypes::structures
