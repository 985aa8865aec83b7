#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace r51core::backend {

// The popup error codes of blocking failures and their tracking names.
struct ErrorCodes {
    static constexpr std::uint32_t SUCCESS = 0;
    static constexpr std::int32_t ASSET_LOADING_FAILED = 1;
    static constexpr std::int32_t BACKEND_SERVICE_FAILED = 2;
    static constexpr std::int32_t COULDNOT_CONNECT_TO_SERVER = 3;
    static constexpr std::int32_t MULTIPLE_SESSIONS = 4;
    static constexpr std::int32_t NEW_RELEASE = 5;
    static constexpr std::int32_t ASSET_SECURITY_ERROR = 6;
    static constexpr std::int32_t NEW_UPDATE = 7;
    static constexpr std::int32_t INVALID_DATA = 8;

    // The tracking name of a code; none for 0 and for codes outside the table.
    [[nodiscard]] static std::optional<std::string> errorCodeString(std::int32_t code);
};

} // namespace r51core::backend
