/*
 * Ignores its arguments throughout: registering returns false, so unregistering has nothing to
 * undo.
 */
#include "backend/managers/VessToolTipManager.h"

namespace backend::managers {

bool VessToolTipManager::registerTooltip(const std::shared_ptr<platform::DisplayObject>&, const std::string&,
                                         int) {
    return false;
}

void VessToolTipManager::unregister(const std::shared_ptr<platform::DisplayObject>&) {}

} // namespace backend::managers
