#include "backend/managers/VessTrackerEventPriorityManager.h"

namespace backend::managers {

VessTrackerEventPriorityManager& VessTrackerEventPriorityManager::instance() {
    static VessTrackerEventPriorityManager table;
    return table;
}

void VessTrackerEventPriorityManager::install() {
    registerTable(&instance());
}

} // namespace backend::managers
