#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vess::managers {

// The friends' profiles as the scene run, the scene-complete board and the hub's social building
// read them: the game details from the friends data of the player's social networks manager, the
// profiles from the social interfaces manager's networks. Before the manager's first start it has
// no friends data and answers nobody. Networks are named by their bit (1 Facebook, 2 Game Center).
class SocialFriendProfiles {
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

    SocialFriendProfiles() = delete;
    // The server ids of every friend; none without friend data.
    [[nodiscard]] static std::optional<std::vector<std::int32_t>> getAllFriends();
    [[nodiscard]] static std::optional<FriendDetail> getFriendDetailUsingServerId(std::int32_t serverId);
    [[nodiscard]] static bool isSocialInterfaceAuthenticated(std::uint32_t networkBit);
    [[nodiscard]] static std::optional<SocialUserVO> getMe(std::uint32_t networkBit);
    [[nodiscard]] static std::optional<SocialUserVO>
    getFriendSocialUserVOBySocialId(std::uint32_t networkBit, const std::string& socialId);
    // The user ids of every friend; none without friend data.
    [[nodiscard]] static std::vector<std::string> allFriendUserIds();
};

} // namespace vess::managers
