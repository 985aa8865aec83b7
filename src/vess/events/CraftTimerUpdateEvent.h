#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/amf/Value.h"
#include "vess/events/CraftingEvent.h"

namespace vess::events {

// A crafting slot's timer: CRAFT_TIME_UPDATE_EVENT is the countdown's tick, sent every second for
// each running slot with its server slot id; CRAFT_FRIEND_SPEED_UP_EVENT a change from outside the
// slot's own countdown, whose `data` carries what the crafting-slot manager applies (the player's
// crafting slots after a help on a friend's island).
class CraftTimerUpdateEvent : public platform::EventBase<CraftTimerUpdateEvent, CraftingEvent> {
public:
    static constexpr const char* CRAFT_TIME_UPDATE_EVENT = "craft_time_update_event";
    static constexpr const char* CRAFT_FRIEND_SPEED_UP_EVENT = "craft_friend_speed_up_event";

    CraftTimerUpdateEvent(std::string type, std::int32_t slotId_, platform::amf::Value data_ = {})
        : EventBase(std::move(type), -1, slotId_) {
        data = std::move(data_);
    }
};

} // namespace vess::events
