/*
 * Reports a leaderboard submission through the optional status of the base and a shared result.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/VXKResult.h"
#include "vxk/events/GenericStatusEvent.h"

namespace vxk {

// The SDK's completion of "setLeaderboardScoreComplete", dispatched on the controller.
class SetLeaderboardScoreCompleteEvent : public GenericStatusEventOf<SetLeaderboardScoreCompleteEvent> {
public:
    static constexpr const char* SET_LEADERBOARD_SCORE_COMPLETE = "setLeaderboardScoreComplete";

    // The status has no default, so the creator states it even when there is none; the result may
    // be omitted.
    SetLeaderboardScoreCompleteEvent(std::string type, std::optional<VXKStatus> status,
                                     std::shared_ptr<VXKResult> result = nullptr, bool bubbles = false,
                                     bool cancelable = false)
        : GenericStatusEventOf(std::move(type), std::move(status), bubbles, cancelable),
          result(std::move(result)) {}

    // Null when omitted, and shared between an event and its clones.
    std::shared_ptr<VXKResult> result;
};

} // namespace vxk
