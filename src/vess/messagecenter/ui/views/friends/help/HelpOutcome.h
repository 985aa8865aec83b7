#pragma once

#include <cstdint>
#include <string>

#include "r51core/backend/VO/CallbackPair.h"

namespace vess::messagecenter::friends::help {

// What every help screen does with a help reply: the social ink that arrived, the player's
// crafting slots a friend's speed-up changed, the help notice to the friend, the bulk helps'
// notices through the message centre, and the server-error popup of a failure. It also counts, for
// the console's `helping`, what the player's helps achieved since the start.
class HelpOutcome {
public:
    using TransportPtr = r51core::backend::VO::TransportVOPtr;

    static constexpr const char* REV_HELP_SOCIALINK = "rev_help_socialink";
    static constexpr const char* HELP_INK = "help_ink";
    static constexpr const char* REV_HELP_SPEEDUP = "rev_help_speedup";
    static constexpr const char* HELP_CRAFT = "help_craft";

    HelpOutcome() = delete;

    // The reply's inventory to the hub's social ink notice.
    static void applyInventory(const TransportPtr& reply);
    // "craft_friend_speed_up_event" with the reply's crafting slots.
    static void applyCrafts(const TransportPtr& reply);
    // The help notice to one friend, queued behind the other replies.
    static void sendFriendLadderNotification(const std::string& socialId, const std::string& viralType,
                                             const std::string& param);
    static void onFillAllSuccess(const TransportPtr& reply);
    static void onSpeedAllSuccess(const TransportPtr& reply);
    // "server_error_title" and "server_error_body" in a small popup, shown beside any other.
    static void showServerError();

    // The console's counts: successful help replies, help notices queued, the last friend visited.
    static void noteVisit(std::int32_t userId) { visited_ = userId; }
    [[nodiscard]] static std::int32_t helped() { return helped_; }
    [[nodiscard]] static std::int32_t notices() { return notices_; }
    // "helping: helped N, notices M, visited U" (U 0 before a visit).
    [[nodiscard]] static std::string status();
    static void resetCounts();

private:
    static void countHelp() { ++helped_; }

    static inline std::int32_t helped_ = 0;
    static inline std::int32_t notices_ = 0;
    static inline std::int32_t visited_ = 0;
};

} // namespace vess::messagecenter::friends::help
