#pragma once

#include "r51core/backend/managers/TrackerEventPriorityManager.h"

namespace backend::managers {

// The game's tracker priority table. It holds no entries, so every code has priority 1 and the
// launch configuration's threshold lets all filtered events through or none.
class VessTrackerEventPriorityManager final : public r51core::backend::managers::TrackerEventPriorityManager {
public:
    static VessTrackerEventPriorityManager& instance();
    // Registers the table with the framework, as the application object does when it is made.
    static void install();

private:
    VessTrackerEventPriorityManager() = default;
};

} // namespace backend::managers
