#pragma once

#include <cstddef>
#include <cstdint>

#include "r51core/dataStore/VO/FriendInvitesObject.h"

namespace vess::messagecenter::ui::views::friends {

// The rolling friend-invite allowance every friend picker shares, kept in the device's counter
// store (slot 0): a window opens with the first invitation counted after the last one ended and
// lasts the rule's number of hours; within it at most the rule's number of invitations go out.
class FriendInviteAllowance {
public:
    static constexpr std::int32_t SLOT = 0;

    // Invitations per window: rule request/"max_friends_invite_over_time", 50 when missing or below 1.
    [[nodiscard]] static std::int32_t getMaxFriendInvites();
    // The window in hours: rule request/"max_friends_invite_time_period", 24 when missing or below 1.
    [[nodiscard]] static std::int32_t getMaxFriendInvitesDelay();

    // The allowance as the pickers show it: what is left of a running window (the whole limit once
    // it ended or before the first), and the time left in it.
    [[nodiscard]] static r51core::dataStore::VO::FriendInvitesObject checkSendAmounts();

    struct Counted {
        // How many of the people, from the front of the list, may be invited.
        std::size_t kept = 0;
        // The window's limit was reached: the pickers show the limit message with the time left.
        bool limitReached = false;
        std::int32_t hoursLeft = 0;
        std::int32_t minsLeft = 0;
    };
    // Counts `people` invitations into the window and stores the new total; nothing for none.
    static Counted count(std::size_t people);
};

} // namespace vess::messagecenter::friends
