/*
 * Checks the optional before handing the type to the base dispatcher, so an omitted argument never
 * reaches the removal call.
 */
#include "r51core/managers/GlobalGpuEventManager.h"

#include "platform/core/Error.h"

namespace r51core::managers {

void GlobalGpuEventManager::removeEventListeners(const std::optional<std::string>& type) {
    if (!type) {
        throw platform::Error(
            "Should not be removing all event listeners. Remove individual listeners insted");
    }
    removeEventListenersOfType(*type);
}

} // namespace r51core::managers
