#pragma once

#include "platform/core/Singleton.h"
#include "platform/gpu/events/EventDispatcher.h"

namespace vess::managers::hog {

// The scene-local bus: the parts of a running scene (input handler, controllers, object list, hints,
// triggers, camera) talk over it. It exists once and is never replaced; the scene flow empties it
// whenever it clears a module's data, so a listener lives at most until the next clearing.
// Dispatch is synchronous: a listener that dispatches again nests inside the first dispatch.
// A soft restart leaves no scene running, so no listener may survive it.
class HOGEventManager : public platform::Singleton<HOGEventManager>, public platform::gpu::EventDispatcher {
    friend Singleton;

public:
    // Removes every listener of every type, whoever registered it.
    void reset() { removeAllEventListeners(); }

    HOGEventManager(const HOGEventManager&) = delete;
    HOGEventManager& operator=(const HOGEventManager&) = delete;

private:
    HOGEventManager() = default;
};

} // namespace vess::managers::hog
