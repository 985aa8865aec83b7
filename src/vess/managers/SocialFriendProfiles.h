#pragma once

#include "backend/seams/IFriendProfiles.h"

namespace vess::managers {

// The friends' profiles as the scene run, the scene-complete board and the hub's social building
// read them: the game details from the friends data of the player's social networks manager, the
// profiles from the social interfaces manager's networks. Before the manager's first start it has
// no friends data and answers nobody.
class SocialFriendProfiles final : public backend::seams::IFriendProfiles {
public:
    [[nodiscard]] std::optional<std::vector<std::int32_t>> getAllFriends() const override;
    [[nodiscard]] std::optional<FriendDetail>
    getFriendDetailUsingServerId(std::int32_t serverId) const override;
    [[nodiscard]] bool isSocialInterfaceAuthenticated(std::uint32_t networkBit) const override;
    [[nodiscard]] std::optional<SocialUserVO> getMe(std::uint32_t networkBit) const override;
    [[nodiscard]] std::optional<SocialUserVO>
    getFriendSocialUserVOBySocialId(std::uint32_t networkBit, const std::string& socialId) const override;
    [[nodiscard]] std::vector<std::string> allFriendUserIds() const override;
};

} // namespace vess::managers
