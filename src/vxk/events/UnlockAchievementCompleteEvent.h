/*
 * Carries just the optional status of the base, under a type of its own that survives cloning.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/events/GenericStatusEvent.h"

namespace vxk {

// The SDK's completion of "unlockAchievementComplete", dispatched on the controller.
class UnlockAchievementCompleteEvent : public GenericStatusEventOf<UnlockAchievementCompleteEvent> {
public:
    static constexpr const char* UNLOCK_ACHIEVEMENT_COMPLETE = "unlockAchievementComplete";

    // Passing the type alone leaves the status at nullopt, so listeners check for a value before
    // reading it.
    explicit UnlockAchievementCompleteEvent(std::string type, std::optional<VXKStatus> status = std::nullopt,
                                            bool bubbles = false, bool cancelable = false)
        : GenericStatusEventOf(std::move(type), std::move(status), bubbles, cancelable) {}
};

} // namespace vxk
