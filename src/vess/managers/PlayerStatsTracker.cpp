/*
 * Adds the player's current level and experience, read from UserState at the moment of the call,
 * to what the caller passes in and forwards the lot to the shared TrackerWrapper. Nothing is
 * stored here, and isInitialized() only relays the wrapper's own answer. Neither tracking method
 * consults it first, so a caller that depends on readiness has to ask.
 */
#include "vess/managers/PlayerStatsTracker.h"

#include <memory>
#include <optional>

#include "platform/amf/Value.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "vess/UserState.h"

namespace vess::managers {

using r51core::backend::managers::TrackerWrapper;

bool PlayerStatsTracker::isInitialized() const {
    return TrackerWrapper::isInitialized();
}

void PlayerStatsTracker::trackGameAction(const std::string& context, const std::string& action,
                                         const std::string& message) {
    // The message travels as the single "message" field of an AMF object, the last argument of the
    // wrapper's call.
    platform::amf::Value extra = platform::amf::Value::object();
    extra.set("message", message);
    const auto& user = UserState::instance();
    TrackerWrapper::getTrackerWrapperInstance().trackGameAction(context, action, user.level(), user.xp(),
                                                                false, std::nullopt, true, extra);
}

void PlayerStatsTracker::trackNetworkMapping(const std::string& context, const std::string& action,
                                             std::int64_t userId, const std::string& networkInitial,
                                             const std::string& networkId) {
    const auto& user = UserState::instance();
    TrackerWrapper::getTrackerWrapperInstance().trackSocialNetworkMappingInfo(
        context, action, static_cast<std::int32_t>(userId), networkInitial, networkId, user.level(),
        user.xp());
}

} // namespace vess::managers
