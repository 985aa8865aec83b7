#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vess/managers/FriendHelpStatus.h"
#include "vess/managers/FriendsData.h"

namespace vess::managers {

// Each friend's help status (may the player still fill that friend's ink meter, or speed up that
// friend's craft), fetched on demand and reused for REUSE_MS on the client's monotonic clock, and
// the help itself, sent to the server. A help marks the statuses out of date, so the next refresh
// asks again.
//
// Holds a reference to the friends data it reads the friends from: the player's social networks
// manager makes both and drops them together.
class FriendStatusHelper {
public:
    using Callback = r51core::backend::VO::ReplyCallback;
    using StatusMap = std::map<std::int32_t, std::shared_ptr<FriendHelpStatus>>;
    static constexpr int REUSE_MS = 120000;

    FriendStatusHelper(const FriendsData& friends, FriendsData::Sender send);
    ~FriendStatusHelper();
    FriendStatusHelper(const FriendStatusHelper&) = delete;
    FriendStatusHelper& operator=(const FriendStatusHelper&) = delete;

    // Fetches when there are friends and the statuses are out of date; otherwise announces
    // "friends_status_received" at once.
    void refreshFrndHelpStatus();
    // None before the first reply.
    [[nodiscard]] const std::optional<StatusMap>& friendHelpStatus() const { return friendHelpStatus_; }
    // The friends' user ids in list order, without the player's own (the default friend's 2 is
    // among them).
    [[nodiscard]] std::vector<std::int32_t> getAllFriendIDs() const;
    // The ids the last refresh gathered.
    [[nodiscard]] const std::vector<std::int32_t>& lastFriendIds() const { return ids_; }

    void onFillAll(Callback onSuccess, Callback onFailure);
    void onSpeedAll(Callback onSuccess, Callback onFailure);
    void onFriendFillMeter(Callback onSuccess, Callback onFailure, const std::vector<std::int32_t>& userIds);
    void onFriendSpeedCraft(Callback onSuccess, Callback onFailure, const std::vector<std::int32_t>& userIds);

private:
    void onStatuses(const platform::amf::Value& payload);
    void help(const std::string& command, Callback onSuccess, Callback onFailure,
              const std::vector<std::int32_t>& userIds);

    const FriendsData& friends_;
    FriendsData::Sender send_;
    std::optional<StatusMap> friendHelpStatus_;
    std::vector<std::int32_t> ids_;
    // The client clock's time of the last successful status reply; none while out of date (a new
    // helper, and after every help call).
    std::optional<int> lastSuccessMs_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vess::managers
