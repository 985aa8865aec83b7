#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"

namespace platform {
class Timer;
}

namespace vess::events {
class CraftTimerUpdateEvent;
}

namespace vess::crafts::util {

// The once-a-second countdown of one running crafting slot. Each tick posts the same
// "craft_time_update_event" (made with the timer) on the global bus; the tick carries no time, so
// listeners work out the time left from the slot record. The timer ticks as many times as there
// were whole seconds left when it was made and then simply stops: completion is found by the slot
// manager's status checks, not here.
class CraftSlotTimer {
public:
    static constexpr double TICK_MS = 1000;

    CraftSlotTimer(std::int32_t slotID, std::int32_t secondsLeft);
    ~CraftSlotTimer();
    CraftSlotTimer(const CraftSlotTimer&) = delete;
    CraftSlotTimer& operator=(const CraftSlotTimer&) = delete;

    void start();
    // Stops and rewinds the timer.
    void reset();
    // Posts the tick's event unless the timer has been disposed.
    void dispatch();
    // Resets the timer, unhooks its tick and drops the timer and the event; later calls do nothing.
    void dispose();

    [[nodiscard]] std::int32_t slotID() const { return _slotID; }
    [[nodiscard]] bool isDisposed() const { return !timer; }
    [[nodiscard]] bool isRunning() const;

private:
    std::int32_t _slotID;
    std::unique_ptr<platform::Timer> timer;
    std::unique_ptr<events::CraftTimerUpdateEvent> _event;
    platform::ListenerHandle tick_;
};

} // namespace vess::crafts::util
