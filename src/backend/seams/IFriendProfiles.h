#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend::seams {

// The player's friends and the social profiles behind them (the friends data of the social
// networks manager and the social interfaces), as the scene-complete leaderboard and the hub's
// social building read them.
// Networks are named by their bit (1 Facebook, 2 Game Center).
class IFriendProfiles {
public:
    // A social profile; `picture` is an image address from outside, possibly empty.
    struct SocialUserVO {
        std::string name;
        std::string picture;
    };
    // A friend's game details: the network's short name and the id on it.
    struct FriendDetail {
        std::string snfType;
        std::string snfId;
    };

    virtual ~IFriendProfiles() = default;
    // The server ids of every friend; none without friend data.
    [[nodiscard]] virtual std::optional<std::vector<std::int32_t>> getAllFriends() const = 0;
    [[nodiscard]] virtual std::optional<FriendDetail>
    getFriendDetailUsingServerId(std::int32_t serverId) const = 0;
    [[nodiscard]] virtual bool isSocialInterfaceAuthenticated(std::uint32_t networkBit) const = 0;
    [[nodiscard]] virtual std::optional<SocialUserVO> getMe(std::uint32_t networkBit) const = 0;
    [[nodiscard]] virtual std::optional<SocialUserVO>
    getFriendSocialUserVOBySocialId(std::uint32_t networkBit, const std::string& socialId) const = 0;
    // The user ids of every friend; none without friend data.
    [[nodiscard]] virtual std::vector<std::string> allFriendUserIds() const = 0;
};

} // namespace backend::seams
