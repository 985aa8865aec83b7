/*
 * Fixes the build's flags at compile time, so code can branch on them in constant expressions,
 * while the two text functions report the same values at run time.
 */
#pragma once

#include <string>

namespace r51core::managers {

// The flags of the build, with two renderings as text.
struct CompilerConfigs {
    static constexpr const char* CLASS_NAME_WEB = "VessWeb";
    static constexpr const char* CLASS_NAME_MOBILE = "VessMobile";
    // A new flag also needs a row in the table behind `serverString` and `jsonString`.
    static constexpr bool debug = false;
    static constexpr bool release = true;
    static constexpr bool mobile = true;
    static constexpr bool web = false;
    static constexpr bool production = true;
    static constexpr bool device = true;
    static constexpr bool androidExtensions = true;
    static constexpr bool iosExtensions = false;

    static void validateConfigs() {}
    [[nodiscard]] static std::string serverString();
    [[nodiscard]] static std::string jsonString();
};

} // namespace r51core::managers
