#pragma once

#include <string>

#include "platform/core/Event.h"

namespace platform::net {

// The runtime's asynchronous error event: something the connection had to call back could not be
// called (no receiver for a reply header) or failed while it ran. Carries the error's id, class
// name and message.
class AsyncErrorEvent : public EventBase<AsyncErrorEvent> {
public:
    static constexpr const char* ASYNC_ERROR = "asyncError";

    AsyncErrorEvent(std::string text, int errorID, std::string errorName = "Error")
        : EventBase(ASYNC_ERROR), text_(std::move(text)), errorID_(errorID),
          errorName_(std::move(errorName)) {}

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] int errorID() const { return errorID_; }
    [[nodiscard]] const std::string& errorName() const { return errorName_; }

    [[nodiscard]] std::string toString() const override {
        return "[AsyncErrorEvent type=\"" + type() + "\" text=\"" + text_ + "\" error=" + errorName_ + " #" +
               std::to_string(errorID_) + "]";
    }

private:
    std::string text_;
    int errorID_;
    std::string errorName_;
};

} // namespace platform::net
