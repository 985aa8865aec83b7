/*
 * Counts down one crafting slot by posting the same event on the global bus at each tick. The
 * constructor hooks dispatch to the timer, start sets it going, and dispose, also run by the
 * destructor, ends it for good. A null timer marks the disposed state that the other methods test.
 */
#include "vess/crafts/util/CraftSlotTimer.h"

#include <algorithm>

#include "platform/core/Timer.h"
#include "platform/core/TimerEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/events/CraftTimerUpdateEvent.h"

namespace vess::crafts::util {

// Negative seconds are clamped to 0, which start refuses to run; 90 seconds give 90 ticks.
CraftSlotTimer::CraftSlotTimer(std::int32_t slotID, std::int32_t secondsLeft)
    : _slotID(slotID), timer(std::make_unique<platform::Timer>(TICK_MS, std::max(secondsLeft, 0))),
      _event(std::make_unique<events::CraftTimerUpdateEvent>(
          events::CraftTimerUpdateEvent::CRAFT_TIME_UPDATE_EVENT, slotID, platform::amf::Value::null())) {
    // A timer made with no second left would repeat forever (a repeat count of 0); it never starts.
    tick_ = timer->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { dispatch(); });
}

CraftSlotTimer::~CraftSlotTimer() {
    dispose();
}

void CraftSlotTimer::start() {
    if (timer && timer->repeatCount() > 0) {
        timer->start();
    }
}

void CraftSlotTimer::reset() {
    if (timer) {
        timer->reset();
    }
}

void CraftSlotTimer::dispatch() {
    if (!timer || !_event) {
        return;
    }
    r51core::managers::GlobalEventManager::instance().dispatchEvent(*_event);
}

void CraftSlotTimer::dispose() {
    if (!timer) {
        return;
    }
    timer->reset();
    tick_.remove();
    timer.reset();
    _event.reset();
}

bool CraftSlotTimer::isRunning() const {
    return timer && timer->running();
}

} // namespace vess::crafts::util
