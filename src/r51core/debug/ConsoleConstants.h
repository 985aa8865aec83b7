/*
 * Fixed texts and level numbers, with no state or behaviour of their own.
 */
#pragma once

namespace r51core::debug {

// The values that pass through IConsole.
struct ConsoleConstants {
    // The texts here are C strings, so == between two pointers compares addresses; turn one side
    // into a std::string to compare the characters.
    static constexpr const char* DEBUG_MODE = "debugMode";
    static constexpr const char* LIVE_MODE = "liveMode";
    static constexpr const char* DISABLED_MODE = "disabledMode";

    // The log levels and the console levels below agree on 1 to 3 (normal, warning, error), but 4
    // and 5 exist only for log messages, so a log level is not always a valid console level.
    static constexpr int LOG_MESSAGE_NORMAL = 1;
    static constexpr int LOG_MESSAGE_WARNING = 2;
    static constexpr int LOG_MESSAGE_ERROR = 3;
    static constexpr int LOG_MESSAGE_FATAL_ERROR = 4;
    static constexpr int LOG_MESSAGE_HIGHLIGHT = 5;

    static constexpr int CONSOLE_MESSAGE_NORMAL = 1;
    static constexpr int CONSOLE_MESSAGE_WARNING = 2;
    static constexpr int CONSOLE_MESSAGE_ERROR = 3;
    static constexpr const char* CONSOLE_NO_RESPONSE = "@@@@@NORESPONSE";

    static constexpr const char* LOW_PERFORMANCE = "lowPerformance";
    static constexpr const char* MID_PERFORMANCE = "midPerformance";
    static constexpr const char* HI_PERFORMANCE = "hiPerformance";

    static constexpr const char* MINOR_ERROR = "minorError";
    static constexpr const char* ERROR = "error";
    static constexpr const char* MAJOR_ERROR = "majorError";
    static constexpr const char* FATAL_ERROR = "fatalError";

    static constexpr const char* DEFAULT_CUSTOM_ERROR_MESSAGE = "Not specified";
    static constexpr const char* DEFAULT_COMMAND_DESCRIPTION = "No description available";
};

} // namespace r51core::debug
