#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vess::events {

// The friends' announcements on the global bus: new game details of the friends, new help
// statuses, and a help that changed a friend's status.
class FriendsEvent : public platform::EventBase<FriendsEvent> {
public:
    static constexpr const char* FRIEND_STATUS_RECEIVED = "friends_status_received";
    static constexpr const char* FRIEND_DETAILS_RECEIVED = "friends_details_received";
    static constexpr const char* FRIEND_STATUS_CHANGED = "friend_status_changed";

    explicit FriendsEvent(const std::string& type) : EventBase(type) {}
};

} // namespace vess::events
