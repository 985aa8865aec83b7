/*
 * Passes the singleton's own address to the base's registerTable().
 */
#include "backend/managers/VessTrackerEventPriorityManager.h"

namespace backend::managers {

void VessTrackerEventPriorityManager::install() {
    registerTable(&instance());
}

} // namespace backend::managers
