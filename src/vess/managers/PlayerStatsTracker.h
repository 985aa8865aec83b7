#pragma once

#include <cstdint>
#include <string>

#include "backend/seams/ITracker.h"

namespace vess::managers {

// The game actions of the layer below the player state (the blocking popups'), tracked with the
// player's level and experience.
class PlayerStatsTracker final : public backend::seams::ITracker {
public:
    [[nodiscard]] bool isInitialized() const override;
    void trackGameAction(const std::string& context, const std::string& action,
                         const std::string& message) override;
    void trackNetworkMapping(const std::string& context, const std::string& action, std::int64_t userId,
                             const std::string& networkInitial, const std::string& networkId) override;
};

} // namespace vess::managers
