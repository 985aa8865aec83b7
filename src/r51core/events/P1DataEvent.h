#pragma once

#include <string>

#include "platform/core/Event.h"

namespace r51core::events {

// The start-up's data phases: all P1 keys have been handed out, and the P2 reply has arrived.
class P1DataEvent : public platform::EventBase<P1DataEvent> {
public:
    static constexpr const char* P1_DATA_ARRIVED = "p1_data_arrived";
    static constexpr const char* P2_DATA_ARRIVED = "p2_data_arrived";

    explicit P1DataEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : EventBase(std::move(type), bubbles, cancelable) {}
};

} // namespace r51core::events
