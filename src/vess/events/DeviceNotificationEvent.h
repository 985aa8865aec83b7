#pragma once

#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace vess::events {

// A report of the device services on the global bus: a headset plugged or unplugged, the battery
// low or charging, with the level the device gave ("true" or another word).
class DeviceNotificationEvent : public platform::EventBase<DeviceNotificationEvent> {
public:
    static constexpr const char* HEADSET_UNPLUG_RECEIVED = "Action.HeadsetUnplugReceived";
    static constexpr const char* LOW_BATTERY_RECEIVED = "Action.LowBatteryReceived";
    static constexpr const char* BATTERY_CHARGING_RECEIVED = "Action.BatteryChargingReceived";

    DeviceNotificationEvent(std::string type, std::string level)
        : EventBase(std::move(type)), level(std::move(level)) {}

    std::string level;
};

} // namespace vess::events
