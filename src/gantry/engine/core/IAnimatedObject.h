#pragma once

#include "r51core/events/TimeElapsedEvent.h"

namespace gantry {

// An object registered for frames. The process manager keeps animated objects like ticked ones
// (priorities, removal, the count of registered objects) but never calls `onFrame`: no part of the
// game animates through it, so there is no frame event to give it.
class IAnimatedObject {
public:
    virtual ~IAnimatedObject() = default;
    virtual void onFrame(r51core::events::TimeElapsedEvent& event) = 0;
};

} // namespace gantry
