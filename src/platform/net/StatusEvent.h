#pragma once

#include <string>

#include "platform/core/Event.h"

namespace platform::net {

// The runtime's status event of a service monitor: code "Service.available" or
// "Service.unavailable", level "status".
class StatusEvent : public EventBase<StatusEvent> {
public:
    static constexpr const char* STATUS = "status";

    StatusEvent(std::string code, std::string level = "status")
        : EventBase(STATUS), code_(std::move(code)), level_(std::move(level)) {}

    [[nodiscard]] const std::string& code() const { return code_; }
    [[nodiscard]] const std::string& level() const { return level_; }

    [[nodiscard]] std::string toString() const override {
        return "[StatusEvent type=\"" + type() + "\" code=\"" + code_ + "\" level=\"" + level_ + "\"]";
    }

private:
    std::string code_;
    std::string level_;
};

} // namespace platform::net
