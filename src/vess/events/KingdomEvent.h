#pragma once

#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace vess::events {

// A kingdom has just been unlocked, on the global bus; `island` is its key.
class KingdomEvent : public platform::EventBase<KingdomEvent> {
public:
    static constexpr const char* KINGDOM_UNLOCKED = "ISLAND_UNLOCKED";

    KingdomEvent(std::string type, std::string island_)
        : EventBase(std::move(type)), island(std::move(island_)) {}

    std::string island;
};

} // namespace vess::events
