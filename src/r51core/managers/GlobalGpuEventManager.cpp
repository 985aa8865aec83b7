#include "r51core/managers/GlobalGpuEventManager.h"

#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"

namespace r51core::managers {

GlobalGpuEventManager& GlobalGpuEventManager::instance() {
    static GlobalGpuEventManager bus;
    // A soft restart keeps the bus: each screen removes its own listeners.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::managers::GlobalGpuEventManager", [] { bus.reset(); },
        platform::ProcessReset::Scope::Process);
    return bus;
}

void GlobalGpuEventManager::removeEventListeners(const std::optional<std::string>& type) {
    if (!type) {
        throw platform::Error(
            "Should not be removing all event listeners. Remove individual listeners insted");
    }
    removeEventListenersOfType(*type);
}

} // namespace r51core::managers
