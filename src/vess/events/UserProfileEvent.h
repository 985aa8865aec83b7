#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vess::events {

// A setting of the player's profile changed, dispatched on the global bus; it carries only its type.
class UserProfileEvent : public platform::EventBase<UserProfileEvent> {
public:
    static constexpr const char* MUSIC_UPDATE = "userstate_music_update";
    static constexpr const char* SOUND_UPDATE = "userstate_sound_update";
    static constexpr const char* QUALITY_UPDATE = "userstate_quality_update";
    static constexpr const char* QUALITY_PRESET_UPDATE = "userstate_quality_preset_update";

    explicit UserProfileEvent(std::string type) : EventBase(std::move(type)) {}
};

} // namespace vess::events
