#pragma once

#include <optional>
#include <string>

#include "platform/core/Singleton.h"
#include "platform/gpu/events/EventDispatcher.h"

namespace r51core::managers {

// The process-wide bus of the GPU layer's event model (screens, the world HUD). It has the GPU
// dispatcher's operations; removing listeners by type is allowed, removing all of them is not.
// A soft restart keeps the bus: each screen removes its own listeners.
class GlobalGpuEventManager
    : public platform::Singleton<GlobalGpuEventManager, platform::ProcessReset::Scope::Process>,
      public platform::gpu::EventDispatcher {
    friend Singleton;

public:
    // Removes every listener of `type`. Without a type it throws and removes nothing: a bus shared
    // by every screen must not be emptied by one of them.
    void removeEventListeners(const std::optional<std::string>& type = std::nullopt);
    // Back to the just-created state: no listeners at all.
    void reset() { removeAllEventListeners(); }

private:
    GlobalGpuEventManager() = default;
};

} // namespace r51core::managers
