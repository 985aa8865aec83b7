#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vess::ui {

// A scroll position moved: sent by scroll containers and scroll bars, which a mediator couples.
// Does not bubble.
class ScrollEvent : public platform::EventBase<ScrollEvent> {
public:
    static constexpr const char* MOVED = "moved-ScrollEvent";

    explicit ScrollEvent(std::string type, double fraction = 0)
        : EventBase(std::move(type)), fraction(fraction) {}

    // The position as a share of the scrollable range, 0 at the start.
    double fraction;
};

} // namespace vess::ui
