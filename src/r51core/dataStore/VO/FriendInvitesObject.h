#pragma once

#include <cstdint>

namespace r51core::dataStore::VO {

// The friend-invite allowance as the message centre's friends tabs show it, computed from the
// store's slot 0 and the request rules.
struct FriendInvitesObject {
    std::int32_t invitesLeft = 0;
    std::int32_t hoursLeft = 0;
    std::int32_t minsLeft = 0;
    std::int32_t friendInvLimit = 0;
    std::int32_t delayInvitesBy = 0;
};

} // namespace r51core::dataStore::VO
