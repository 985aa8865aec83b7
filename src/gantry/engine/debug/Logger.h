#pragma once

#include <string>

namespace gantry {

// The framework's diagnostics: lines on the developer's debug output, never shown to the player
// and never changing state. Each line names its level, the object concerned (may be empty) and the
// reporting operation: "WARN: [object Foo] - deserialize - The field ...".
class Logger {
public:
    static void print(const std::string& reporter, const std::string& method, const std::string& message);
    static void warn(const std::string& reporter, const std::string& method, const std::string& message);
    static void error(const std::string& reporter, const std::string& method, const std::string& message);
    static void debug(const std::string& reporter, const std::string& method, const std::string& message);
};

} // namespace gantry
