/*
 * Answers friend and profile queries by forwarding each call to one of two singletons and copying
 * the result into plain structs. Friend records come through `friendsData()`, network profiles
 * through `profileOf`, and nothing is cached here, so each call sees the managers' current state.
 */
#include "vess/managers/SocialFriendProfiles.h"

#include "backend/VO/ValueText.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/UserSocialNetworksManager.h"

namespace vess::managers {

namespace {

using r51core::social::SocialInterfacesManager;

// The pointer is borrowed from the manager and may be null, so callers test it on each call and do
// not keep it.
const FriendsData* friendsData() {
    return UserSocialNetworksManager::instance().friendsData().get();
}

// Turns a null profile into an empty optional; otherwise the strings go into a value that does not
// depend on the network's object.
std::optional<SocialFriendProfiles::SocialUserVO> profileOf(const r51core::social::SocialUserVOPtr& user) {
    if (!user) {
        return std::nullopt;
    }
    return SocialFriendProfiles::SocialUserVO{user->name, user->picture};
}

} // namespace

std::optional<std::vector<std::int32_t>> SocialFriendProfiles::getAllFriends() {
    const auto* data = friendsData();
    if (!data) {
        return std::nullopt;
    }
    // An empty list means there is friend data with nobody in it, while `nullopt` means there is
    // no friend data yet.
    std::vector<std::int32_t> ids;
    for (const auto& record : data->getAllFriends()) {
        ids.push_back(record->serverId);
    }
    return ids;
}

std::optional<SocialFriendProfiles::FriendDetail>
SocialFriendProfiles::getFriendDetailUsingServerId(std::int32_t serverId) {
    const auto* data = friendsData();
    if (!data) {
        return std::nullopt;
    }
    auto record = data->getFriendDetailUsingServerId(serverId);
    if (!record) {
        // The default friend is in no id map, yet it is listed: its own record names its network,
        // so that nobody sends its server id for a community friend.
        for (const auto& listed : data->getAllFriends()) {
            if (listed->serverId == serverId) {
                record = listed;
                break;
            }
        }
    }
    // Reached with null only when both the id lookup and the walk over the listed friends found
    // nothing.
    if (!record) {
        return std::nullopt;
    }
    return FriendDetail{backend::VO::textOf(record->snfType), backend::VO::textOf(record->snfId)};
}

bool SocialFriendProfiles::isSocialInterfaceAuthenticated(std::uint32_t networkBit) {
    return SocialInterfacesManager::instance().isSocialInterfaceAuthenticated(networkBit);
}

std::optional<SocialFriendProfiles::SocialUserVO> SocialFriendProfiles::getMe(std::uint32_t networkBit) {
    return profileOf(SocialInterfacesManager::instance().getMe(networkBit));
}

std::optional<SocialFriendProfiles::SocialUserVO>
SocialFriendProfiles::getFriendSocialUserVOBySocialId(std::uint32_t networkBit, const std::string& socialId) {
    return profileOf(
        SocialInterfacesManager::instance().getFriendSocialUserVOBySocialId(networkBit, socialId));
}

// Unlike `getAllFriends`, this asks the manager directly and has no separate answer for missing
// friend data.
std::vector<std::string> SocialFriendProfiles::allFriendUserIds() {
    return UserSocialNetworksManager::instance().allFriendUserIds();
}

} // namespace vess::managers
