#include "backend/managers/VessToolTipManager.h"

namespace backend::managers {

VessToolTipManager& VessToolTipManager::instance() {
    // Nothing to reset: it keeps nothing.
    static VessToolTipManager manager;
    return manager;
}

bool VessToolTipManager::registerTooltip(const std::shared_ptr<platform::DisplayObject>&, const std::string&,
                                         int) {
    return false;
}

void VessToolTipManager::unregister(const std::shared_ptr<platform::DisplayObject>&) {}

} // namespace backend::managers
