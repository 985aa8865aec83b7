#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vess::events {

// A change of the player state, dispatched on the global bus; it carries only its type.
class UserStateEvent : public platform::EventBase<UserStateEvent> {
public:
    static constexpr const char* GOLD_UPDATE = "userstate_gold_update";
    static constexpr const char* LEVEL_UPDATE = "userstate_level_update";
    static constexpr const char* SILVER_UPDATE = "userstate_silver_update";
    static constexpr const char* ENERGY_UPDATE = "userstate_energy_update";
    static constexpr const char* MAX_ENERGY_UPDATE = "max_userstate_energy_update";
    // The regeneration clock starts over from the server's timestamp; the HUD's meter follows it.
    static constexpr const char* ENERGY_TIMER_RESTART = "userstate_energy_timer_restart";
    static constexpr const char* XP_UPDATE = "userstate_xp_update";
    static constexpr const char* PLAY_ID_UPDATE = "userstate_playid_update";
    static constexpr const char* USER_STATE_INITIALIZED = "user_state_initialized";

    explicit UserStateEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : EventBase(std::move(type), bubbles, cancelable) {}
};

} // namespace vess::events
