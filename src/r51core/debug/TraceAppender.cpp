#include "r51core/debug/TraceAppender.h"

#include "platform/core/DebugOutput.h"
#include "r51core/debug/LogEntry.h"

namespace r51core::debug {

void TraceAppender::addLogMessage(const std::string& level, const std::string& loggerName,
                                  const std::string& message) {
    const platform::TraceLevel traceLevel = level == LogEntry::ERROR     ? platform::TraceLevel::Error
                                            : level == LogEntry::WARNING ? platform::TraceLevel::Warning
                                            : level == LogEntry::INFO    ? platform::TraceLevel::Info
                                                                         : platform::TraceLevel::Verbose;
    platform::DebugOutput::write(traceLevel, level + ": " + loggerName + " - " + message);
}

} // namespace r51core::debug
