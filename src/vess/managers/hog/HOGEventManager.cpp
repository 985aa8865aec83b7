#include "vess/managers/hog/HOGEventManager.h"

#include "platform/core/ProcessReset.h"

namespace vess::managers::hog {

HOGEventManager& HOGEventManager::instance() {
    static HOGEventManager bus;
    // A soft restart leaves no scene running, so no listener may survive it.
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("vess::managers::hog::HOGEventManager", [] { bus.reset(); });
    return bus;
}

} // namespace vess::managers::hog
