/*
 * Copies events for another dispatch and prints them as text.
 */
#include "platform/core/Event.h"

namespace platform {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

std::unique_ptr<Event> Event::clone() const {
    // Copies only the Event part: a subclass that does not override clone() loses its own fields
    // here.
    auto copy = std::make_unique<Event>(*this);
    copy->resetPropagation();
    return copy;
}

// Type, bubbles and cancelable stay; a null target_ makes dispatchEvent treat the event as new.
void Event::resetPropagation() noexcept {
    phase_ = EventPhase::None;
    target_ = currentTarget_ = nullptr;
    stopped_ = stoppedImmediate_ = defaultPrevented_ = false;
}

std::string Event::toString() const {
    return "[Event type=\"" + type_ + "\" bubbles=" + (bubbles_ ? "true" : "false") +
           " cancelable=" + (cancelable_ ? "true" : "false") + "]";
}

} // namespace platform
