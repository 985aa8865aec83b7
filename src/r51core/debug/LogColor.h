#pragma once

#include <string>

namespace r51core::debug {

// The log viewer's colour for each entry type.
class LogColor {
public:
    static constexpr const char* DEBUG = "#AAAAAA";
    static constexpr const char* INFO = "#DDDDDD";
    static constexpr const char* WARN = "#BB6600";
    static constexpr const char* ERROR = "#BB4400";
    static constexpr const char* MESSAGE = "#DDDDDD";
    static constexpr const char* CMD = "#22AA22"; // the viewer's echo of typed commands

    // By type text ("DEBUG", "INFO", "WARNING", "ERROR", "MESSAGE", "CMD"); "#DDDDDD" for any other.
    [[nodiscard]] static std::string getColor(const std::string& type);
};

} // namespace r51core::debug
