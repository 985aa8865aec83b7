#pragma once

#include <cstdint>

#include "platform/core/Event.h"

namespace r51core::events {

// The frame clock's once-a-frame event: the interval of the frame before, in seconds, and the two
// stamps of the runtime's millisecond clock it was measured between.
class TimeElapsedEvent : public platform::EventBase<TimeElapsedEvent> {
public:
    static constexpr const char* TYPE = "time_elapsed";

    TimeElapsedEvent(double elapsedTime, std::int32_t currentFrameTime, std::int32_t lastFrameTime,
                     bool bubbles = false, bool cancelable = false)
        : EventBase(TYPE, bubbles, cancelable), elapsedTime_(elapsedTime),
          currentFrameTime_(currentFrameTime), lastFrameTime_(lastFrameTime) {}

    [[nodiscard]] double elapsedTime() const { return elapsedTime_; }
    [[nodiscard]] std::int32_t currentFrameTime() const { return currentFrameTime_; }
    [[nodiscard]] std::int32_t lastFrameTime() const { return lastFrameTime_; }

private:
    double elapsedTime_;
    std::int32_t currentFrameTime_;
    std::int32_t lastFrameTime_;
};

} // namespace r51core::events
