#pragma once

#include <any>
#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace vess::achievements {

// The achievement events of the global bus. Only the two start-up ones are dispatched; nothing in
// the game listens to any of them, and none carries data.
class AchievementEvent : public platform::EventBase<AchievementEvent> {
public:
    static constexpr const char* USER_ACHIEVEMENT_UPDATED = "USER_ACHIEVEMENT_UPDATED";
    static constexpr const char* ACHIEVEMENTS_REFRESHED = "ACHIEVEMENTS_REFRESHED";
    static constexpr const char* SHOW_ACHIEVEMENT_COMPLETED_POPUP = "SHOW_ACHIEVEMENT_COMPLETED_POPUP";
    static constexpr const char* CLOSE_ACHIEVEMENT_POPUP = "CLOSE_ACHIEVEMENT_POPUP";
    static constexpr const char* ACHIEVEMENT_MANAGER_INITIALISED = "ACHIEVEMENT_MANAGER_INITIALISED";

    explicit AchievementEvent(std::string type, std::any data = {})
        : EventBase(std::move(type), false, false), data_(std::move(data)) {}

    [[nodiscard]] const std::any& data() const { return data_; }

private:
    std::any data_;
};

} // namespace vess::achievements
