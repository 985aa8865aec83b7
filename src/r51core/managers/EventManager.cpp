/*
 * Clones the event so that the caller's own may end at once, and lets the main loop dispatch the
 * clone later on the shared target.
 */
#include "r51core/managers/EventManager.h"

#include "platform/core/MainLoop.h"

namespace r51core::managers {

void EventManager::dispatchEventLater(std::shared_ptr<platform::EventDispatcher> target,
                                      const platform::Event& event) {
    std::shared_ptr<platform::Event> copy = event.clone();
    platform::MainLoop::instance().callAfter(
        DELAY_MS, [target = std::move(target), copy] { target->dispatchEvent(*copy); });
}

} // namespace r51core::managers
