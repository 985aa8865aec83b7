#pragma once

namespace r51core::managers {

// The framework's default text keys, all in the group "generic".
struct I18nDefaultKeysEnum {
    static constexpr const char* YOUR_FRIEND = "FRIEND";
    static constexpr const char* NUMBER_FORMATTER = "NUMBER_FORMATTER";
    static constexpr const char* DISK_SPACE_LIMIT_POPUP_TITLE = "DISK_SPACE_LIMIT_POPUP_TITLE";
    static constexpr const char* DISK_SPACE_LIMIT_POPUP_MESSAGE = "DISK_SPACE_LIMIT_POPUP_MESSAGE";
    static constexpr const char* OKAY_MSG = "OKAY";
};

} // namespace r51core::managers
