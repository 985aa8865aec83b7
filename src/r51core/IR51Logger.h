#pragma once

#include <optional>
#include <string>

namespace r51core {

// The framework log that every part of the system writes its start-up facts and server and asset
// problems to. `reporter` is the display text of whoever reports (an object, a class or a name).
class IR51Logger {
public:
    virtual ~IR51Logger() = default;
    virtual void log(int level, const std::string& reporter, const std::string& message,
                     const std::optional<std::string>& method = std::nullopt) = 0;
    virtual void setLoggingEnabled(bool enabled) = 0;
};

} // namespace r51core
