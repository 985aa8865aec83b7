#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/VessUserServerInfoForNeighborsVO.h"
#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "r51core/social/SocialUserVO.h"

namespace vess::managers {

// The game details of the player's friends (user and server ids, level and xp), per network and
// social id, asked of the server each time a network's friends become known. Its replies count the
// friends for the hub's social building and put the faces of the friends who helped on two hub
// buildings.
//
// The maps answer the latest record of a friend, the list keeps the first: a friend who plays on
// two networks stays in the list where it first arrived. The community network's default friend
// is first in the list and in neither id map.
//
// Made by the player's social networks manager at every start; replies that arrive after it is
// dropped answer into nothing.
class FriendsData {
public:
    using Record = std::shared_ptr<backend::VO::VessUserServerInfoForNeighborsVO>;
    using Sender = std::function<void(
        const std::string& command, r51core::backend::VO::ReplyCallback onSuccess,
        r51core::backend::VO::ReplyCallback onFailure, std::vector<platform::amf::Value> args)>;

    static constexpr std::uint32_t DEFAULT_FRIEND_BIT = 8;
    static constexpr const char* SOCIAL_BUILDING = "davave_social";
    static constexpr const char* VILLAGE_BUILDING = "davave_village";

    // `send` reaches the server (the data manager in the game).
    explicit FriendsData(Sender send);
    ~FriendsData();
    FriendsData(const FriendsData&) = delete;
    FriendsData& operator=(const FriendsData&) = delete;

    [[nodiscard]] const std::vector<Record>& getAllFriends() const { return friends_; }
    // None also for a bit without a map.
    [[nodiscard]] Record getFriendDetail(std::uint32_t bit, const std::string& socialId) const;
    [[nodiscard]] Record getFriendDetailUsingServerId(std::int32_t serverId) const;
    [[nodiscard]] Record getFriendUserVOByUserId(std::int32_t userId) const;
    [[nodiscard]] std::int32_t getFriendCount() const { return static_cast<std::int32_t>(friends_.size()); }

    // Asks the server for the game details of the network's friends and strangers.
    void setupFriendsFor(std::uint32_t bit);
    void addFriendDetails(const std::vector<Record>& records);
    // One picture URL per user id, in order; "" where a look-up finds nothing.
    [[nodiscard]] std::vector<std::string>
    getSocialPictureInfoByUserIds(const std::vector<std::string>& userIds) const;
    // The faces of the friends who helped, on the village and social buildings: now when the
    // player's structures exist, else once they do.
    void updateHubFacepiles();

    // The count the last details reply gave the social building; none before one.
    [[nodiscard]] std::int32_t lastFriendCount() const { return lastCount_; }

private:
    void onDetails(const platform::amf::Value& payload);
    void applyFacepiles();

    Sender send_;
    std::map<std::uint32_t, std::map<std::string, Record>> bySocialId_;
    std::map<std::int32_t, Record> byServerId_;
    std::map<std::int32_t, Record> byUserId_;
    std::vector<Record> friends_;
    std::vector<r51core::social::SocialUserVOPtr> strangers_;
    std::int32_t lastCount_ = -1;
    platform::ScopedListener structuresReady_;
    // Replies and the structures' event reach this object only while it lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vess::managers
