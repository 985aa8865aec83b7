/*
 * Joins a level word, the reporter, the method and the message into one line and passes it to the
 * debug output with the matching trace level. The four public calls differ in the level they pass
 * to the shared helper.
 */
#include "gantry/engine/debug/Logger.h"

#include "platform/core/DebugOutput.h"

namespace gantry {

namespace {
void write(platform::TraceLevel traceLevel, const char* level, const std::string& reporter,
           const std::string& method, const std::string& message) {
    std::string line = level;
    line += ": ";
    // An empty part is left out together with its separator: "WARN" with no reporter, method
    // "load" and message "x" gives "WARN: load - x".
    if (!reporter.empty()) {
        line += reporter;
        line += " - ";
    }
    if (!method.empty()) {
        line += method;
        line += " - ";
    }
    line += message;
    platform::DebugOutput::write(traceLevel, line);
}
} // namespace

void Logger::print(const std::string& reporter, const std::string& method, const std::string& message) {
    write(platform::TraceLevel::Info, "INFO", reporter, method, message);
}
void Logger::warn(const std::string& reporter, const std::string& method, const std::string& message) {
    write(platform::TraceLevel::Warning, "WARN", reporter, method, message);
}
void Logger::error(const std::string& reporter, const std::string& method, const std::string& message) {
    write(platform::TraceLevel::Error, "ERROR", reporter, method, message);
}
void Logger::debug(const std::string& reporter, const std::string& method, const std::string& message) {
    write(platform::TraceLevel::Verbose, "DEBUG", reporter, method, message);
}

} // namespace gantry
