#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace r51core::popups {

class Popup;

// The start and end of a popup's transition. The screen transitions send a plain event of the same
// "transitionStarted" type on the same bus, so listeners must not assume this class.
class PopupTransitionEvent : public platform::EventBase<PopupTransitionEvent> {
public:
    static constexpr const char* TRANSITION_STARTED = "transitionStarted";
    static constexpr const char* TRANSITION_ENDED = "transitionEnded";

    explicit PopupTransitionEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : EventBase(std::move(type), bubbles, cancelable) {}

    std::shared_ptr<Popup> popup;
};

} // namespace r51core::popups
