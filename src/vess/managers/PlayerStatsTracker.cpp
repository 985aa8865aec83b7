#include "vess/managers/PlayerStatsTracker.h"

#include <memory>
#include <optional>

#include "backend/seams/SeamRegistry.h"
#include "platform/amf/Value.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "vess/UserState.h"

namespace vess::managers {

using r51core::backend::managers::TrackerWrapper;

void PlayerStatsTracker::install() {
    backend::seams::SeamRegistry::instance().set<backend::seams::ITracker>(
        std::make_shared<PlayerStatsTracker>());
}

bool PlayerStatsTracker::isInitialized() const {
    return TrackerWrapper::isInitialized();
}

void PlayerStatsTracker::trackGameAction(const std::string& context, const std::string& action,
                                         const std::string& message) {
    platform::amf::Value extra = platform::amf::Value::object();
    extra.set("message", message);
    const auto& user = UserState::instance();
    TrackerWrapper::getTrackerWrapperInstance().trackGameAction(context, action, user.level(), user.xp(),
                                                                false, std::nullopt, true, extra);
}

} // namespace vess::managers
