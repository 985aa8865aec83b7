#pragma once

#include "platform/core/Singleton.h"
#include "r51core/backend/managers/TrackerEventPriorityManager.h"

namespace backend::managers {

// The game's tracker priority table. It holds no entries, so every code has priority 1 and the
// launch configuration's threshold lets all filtered events through or none.
// A fixed table: nothing to reset.
class VessTrackerEventPriorityManager final
    : public platform::Singleton<VessTrackerEventPriorityManager, platform::ProcessReset::Scope::Start,
                                 platform::NothingToReset>,
      public r51core::backend::managers::TrackerEventPriorityManager {
    friend Singleton;

public:
    // Registers the table with the framework, as the application object does when it is made.
    static void install();

private:
    VessTrackerEventPriorityManager() = default;
};

} // namespace backend::managers
