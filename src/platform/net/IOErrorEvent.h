#pragma once

#include <string>

#include "platform/core/Event.h"

namespace platform::net {

// The runtime's I/O error event: a stream failed; text and error id (2032 for stream errors).
class IOErrorEvent : public EventBase<IOErrorEvent> {
public:
    static constexpr const char* IO_ERROR = "ioError";

    IOErrorEvent(std::string type, std::string text, int errorID, bool bubbles = false)
        : EventBase(std::move(type), bubbles), text_(std::move(text)), errorID_(errorID) {}

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] int errorID() const { return errorID_; }

    [[nodiscard]] std::string toString() const override {
        return "[IOErrorEvent type=\"" + type() + "\" text=\"" + text_ +
               "\" errorID=" + std::to_string(errorID_) + "]";
    }

private:
    std::string text_;
    int errorID_;
};

} // namespace platform::net
