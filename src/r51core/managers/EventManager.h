#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"

namespace r51core::managers {

// Dispatch one frame later (at 60 frames a second), for selection changes whose listeners must
// not run inside the change itself.
class EventManager {
public:
    static constexpr double DELAY_MS = 1000.0 / 60.0;

    // Dispatches a copy of `event` on `target` after DELAY_MS; the target is kept alive until then.
    static void dispatchEventLater(std::shared_ptr<platform::EventDispatcher> target,
                                   const platform::Event& event);
};

} // namespace r51core::managers
