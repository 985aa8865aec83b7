/*
 * Builds the one manager on first use and returns it.
 */
#include "vess/managers/RateThisAppManager.h"

namespace vess::managers {

RateThisAppManager& RateThisAppManager::instance() {
    static RateThisAppManager manager{Token{}};
    return manager;
}

} // namespace vess::managers
