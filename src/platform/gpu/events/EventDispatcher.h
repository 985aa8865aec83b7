#pragma once

#include <any>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/gpu/events/Event.h"

namespace platform::gpu {

// The GPU layer's dispatcher: the same registration and dispatch rules as the display list's, and
// it can dispatch an event made from a type alone.
class EventDispatcher : public platform::EventDispatcher {
public:
    // Dispatches a gpu::Event of the type; nothing is built when no one listens.
    bool dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {}) {
        if (!bubbles ? !hasEventListener(type) : !willTrigger(type)) {
            return true;
        }
        Event event(type, bubbles, std::move(data));
        return dispatchEvent(event);
    }
};

} // namespace platform::gpu
