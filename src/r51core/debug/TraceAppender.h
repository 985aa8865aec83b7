#pragma once

#include "r51core/debug/ILogAppender.h"

namespace r51core::debug {

// Writes "<level>: <loggerName> - <message>" to the debug output.
class TraceAppender : public ILogAppender {
public:
    void addLogMessage(const std::string& level, const std::string& loggerName,
                       const std::string& message) override;
};

} // namespace r51core::debug
