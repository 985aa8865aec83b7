#pragma once

#include <string>

#include "platform/core/Event.h"

namespace platform::net {

// The runtime's progress event of a transfer: bytes loaded so far and the announced total (0 when
// none was announced).
class ProgressEvent : public EventBase<ProgressEvent> {
public:
    static constexpr const char* PROGRESS = "progress";

    ProgressEvent(std::string type, double bytesLoaded, double bytesTotal)
        : EventBase(std::move(type)), bytesLoaded_(bytesLoaded), bytesTotal_(bytesTotal) {}

    [[nodiscard]] double bytesLoaded() const { return bytesLoaded_; }
    [[nodiscard]] double bytesTotal() const { return bytesTotal_; }

    [[nodiscard]] std::string toString() const override {
        return "[ProgressEvent type=\"" + type() + "\" bytesLoaded=" + std::to_string(bytesLoaded_) +
               " bytesTotal=" + std::to_string(bytesTotal_) + "]";
    }

private:
    double bytesLoaded_;
    double bytesTotal_;
};

} // namespace platform::net
