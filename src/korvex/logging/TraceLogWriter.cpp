#include "korvex/logging/TraceLogWriter.h"

#include "platform/core/DebugOutput.h"

namespace korvex::logging {

void TraceLogWriter::error(const std::string& source, const std::string& message) {
    platform::trace("ERROR: [" + source + "] " + message);
}
void TraceLogWriter::warn(const std::string& source, const std::string& message) {
    platform::trace("WARN: [" + source + "] " + message);
}
void TraceLogWriter::info(const std::string& source, const std::string& message) {
    platform::trace("INFO: [" + source + "] " + message);
}
void TraceLogWriter::verbose(const std::string& source, const std::string& message) {
    platform::trace("VERBOSE: [" + source + "] " + message);
}

} // namespace korvex::logging
