#pragma once

#include <string>

#include "platform/core/Event.h"

namespace platform::net {

// The runtime's security error event: a TLS failure or an address that may not be reached; text and error id
// (2048).
class SecurityErrorEvent : public EventBase<SecurityErrorEvent> {
public:
    static constexpr const char* SECURITY_ERROR = "securityError";

    SecurityErrorEvent(std::string type, std::string text, int errorID, bool bubbles = false)
        : EventBase(std::move(type), bubbles), text_(std::move(text)), errorID_(errorID) {}

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] int errorID() const { return errorID_; }

    [[nodiscard]] std::string toString() const override {
        return "[SecurityErrorEvent type=\"" + type() + "\" text=\"" + text_ +
               "\" errorID=" + std::to_string(errorID_) + "]";
    }

private:
    std::string text_;
    int errorID_;
};

} // namespace platform::net
