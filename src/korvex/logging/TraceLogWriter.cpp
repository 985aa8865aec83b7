/*
 * Turns a log call into a single debug-output write that carries the level twice, as the
 * platform's TraceLevel and as a text prefix; a warning "slow" from source "Net" becomes "WARN:
 * [Net] slow".
 */
#include "korvex/logging/TraceLogWriter.h"

#include "platform/core/DebugOutput.h"

namespace korvex::logging {

void TraceLogWriter::error(const std::string& source, const std::string& message) {
    platform::DebugOutput::write(platform::TraceLevel::Error, "ERROR: [" + source + "] " + message);
}
void TraceLogWriter::warn(const std::string& source, const std::string& message) {
    platform::DebugOutput::write(platform::TraceLevel::Warning, "WARN: [" + source + "] " + message);
}
void TraceLogWriter::info(const std::string& source, const std::string& message) {
    platform::DebugOutput::write(platform::TraceLevel::Info, "INFO: [" + source + "] " + message);
}
void TraceLogWriter::verbose(const std::string& source, const std::string& message) {
    platform::DebugOutput::write(platform::TraceLevel::Verbose, "VERBOSE: [" + source + "] " + message);
}

} // namespace korvex::logging
