/*
 * Signals the end of an achievements view with no data beyond the base's optional status.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/events/GenericStatusEvent.h"

namespace vxk {

// The SDK's completion of "viewAchievementsComplete", dispatched on the controller.
class ViewAchievementsCompleteEvent : public GenericStatusEventOf<ViewAchievementsCompleteEvent> {
public:
    static constexpr const char* VIEW_ACHIEVEMENTS_COMPLETE = "viewAchievementsComplete";

    // The status may be left out; it is then nullopt, and a listener must not read it without a
    // check.
    explicit ViewAchievementsCompleteEvent(std::string type, std::optional<VXKStatus> status = std::nullopt,
                                           bool bubbles = false, bool cancelable = false)
        : GenericStatusEventOf(std::move(type), std::move(status), bubbles, cancelable) {}
};

} // namespace vxk
