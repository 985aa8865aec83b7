#pragma once

#include <string>

namespace korvex::logging {

// Where formatted messages go: source and an already formatted message, per level.
class ILogWriter {
public:
    virtual ~ILogWriter() = default;
    virtual void error(const std::string& source, const std::string& message) = 0;
    virtual void warn(const std::string& source, const std::string& message) = 0;
    virtual void info(const std::string& source, const std::string& message) = 0;
    virtual void verbose(const std::string& source, const std::string& message) = 0;
};

} // namespace korvex::logging
