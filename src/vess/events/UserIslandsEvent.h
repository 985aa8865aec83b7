/*
 * Pairs a type string with one amf value, moved in at construction and left public, so a listener
 * tells the moment by the type and reads the payload straight from the event.
 */
#pragma once

#include <string>

#include "platform/amf/Value.h"
#include "platform/core/Event.h"

namespace vess::events {

// The island registry's moments, on the global bus, with an optional data object.
class UserIslandsEvent : public platform::EventBase<UserIslandsEvent> {
public:
    static constexpr const char* USER_ISLAND_MANAGER_READY = "UserIslandManagerReady";
    static constexpr const char* ISLAND_LOAD_STARTED = "IslandLoadStarted";
    static constexpr const char* ISLAND_LOADED = "IslandLoaded";
    static constexpr const char* WORLD_LOADED = "WorldLoaded";
    static constexpr const char* USER_STRUCTURES_READY = "UserStructuresReady";

    // Given only a type, the event carries a default-constructed value and neither bubbles nor can
    // be cancelled.
    explicit UserIslandsEvent(std::string type, platform::amf::Value eventData = {}, bool bubbles = false,
                              bool cancelable = false)
        : EventBase(std::move(type), bubbles, cancelable), data(std::move(eventData)) {}

    platform::amf::Value data;
};

} // namespace vess::events
