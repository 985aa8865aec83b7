#include "r51core/debug/TraceAppender.h"

#include "platform/core/DebugOutput.h"

namespace r51core::debug {

void TraceAppender::addLogMessage(const std::string& level, const std::string& loggerName,
                                  const std::string& message) {
    platform::trace(level + ": " + loggerName + " - " + message);
}

} // namespace r51core::debug
