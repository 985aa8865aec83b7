#pragma once

#include <string>

#include "r51core/debug/LogReporter.h"

namespace r51core::debug {

// One entry of the appender logger.
struct LogEntry {
    static constexpr const char* ERROR = "ERROR";
    static constexpr const char* WARNING = "WARNING";
    static constexpr const char* DEBUG = "DEBUG";
    static constexpr const char* INFO = "INFO";
    static constexpr const char* MESSAGE = "MESSAGE";

    explicit LogEntry(LogReporter reporter) : reporter(std::move(reporter)) {}

    // Three spaces per depth level, then the message.
    [[nodiscard]] std::string formattedMessage() const {
        return std::string(static_cast<std::size_t>(depth > 0 ? depth * 3 : 0), ' ') + message;
    }

    LogReporter reporter;
    std::string method;
    std::string message;
    std::string type;
    int depth = 0;
};

} // namespace r51core::debug
