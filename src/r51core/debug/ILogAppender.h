#pragma once

#include <string>

namespace r51core::debug {

// Receives the appender logger's entries once it has started.
class ILogAppender {
public:
    virtual ~ILogAppender() = default;
    virtual void addLogMessage(const std::string& level, const std::string& loggerName,
                               const std::string& message) = 0;
};

} // namespace r51core::debug
