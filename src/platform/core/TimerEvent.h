/*
 * Declares the event Timer sends for a tick and again once its repeat count is reached.
 */
#pragma once

#include "platform/core/Event.h"

namespace platform {

class TimerEvent : public EventBase<TimerEvent> {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type) : EventBase(std::move(type), false, false) {}
};

} // namespace platform
