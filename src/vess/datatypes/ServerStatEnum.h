#pragma once

namespace vess::datatypes {

// Keys of the server-kept player stats among the transaction items.
struct ServerStatEnum {
    static constexpr const char* SILVER = "silver";
    static constexpr const char* XP = "xp";
    static constexpr const char* ENERGY = "energy";
    static constexpr const char* MATERIAL = "form_paper";
};

} // namespace vess::datatypes
