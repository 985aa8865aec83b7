#pragma once
// The friends and profiles as the social subsystem will give them, over the content generator's
// friends: for the scene-complete board in the tests and in the UI gallery.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ResultArt.h"
#include "backend/seams/IFriendProfiles.h"
#include "r51core/backend/SocialNetworkEnum.h"

namespace gallerysupport {

// A photo's address is made from its generated path.
class GeneratedFriends : public backend::seams::IFriendProfiles {
public:
    using Address = std::function<std::string(const std::string& path)>;
    GeneratedFriends(std::vector<contentgen::GeneratedFriend> friends, Address photoAddress)
        : friends_(std::move(friends)), photoAddress_(std::move(photoAddress)) {}
    GeneratedFriends(std::vector<contentgen::GeneratedFriend> friends, const std::string& photoBase)
        : GeneratedFriends(std::move(friends),
                           [photoBase](const std::string& path) { return photoBase + path; }) {}

    std::optional<SocialUserVO> me;
    std::uint32_t authenticated = 0;
    // Server ids whose details are missing, and social ids whose profiles are.
    std::vector<std::int32_t> withoutDetails;

    [[nodiscard]] std::optional<std::vector<std::int32_t>> getAllFriends() const override {
        std::vector<std::int32_t> ids;
        for (const auto& f : friends_) {
            ids.push_back(f.serverId);
        }
        return ids;
    }
    [[nodiscard]] std::optional<FriendDetail>
    getFriendDetailUsingServerId(std::int32_t serverId) const override {
        if (std::find(withoutDetails.begin(), withoutDetails.end(), serverId) != withoutDetails.end()) {
            return std::nullopt;
        }
        for (const auto& f : friends_) {
            if (f.serverId == serverId) {
                return FriendDetail{f.network, f.socialId};
            }
        }
        return std::nullopt;
    }
    [[nodiscard]] bool isSocialInterfaceAuthenticated(std::uint32_t bit) const override {
        return (authenticated & bit) != 0;
    }
    [[nodiscard]] std::optional<SocialUserVO> getMe(std::uint32_t bit) const override {
        return isSocialInterfaceAuthenticated(bit) ? me : std::nullopt;
    }
    [[nodiscard]] std::optional<SocialUserVO>
    getFriendSocialUserVOBySocialId(std::uint32_t bit, const std::string& id) const override {
        for (const auto& f : friends_) {
            if (f.socialId == id &&
                r51core::backend::SocialNetworkEnum::getSNTypeBySNShortName(f.network) == bit) {
                return SocialUserVO{f.name, f.picture.empty() ? "" : photoAddress_(f.picture)};
            }
        }
        return std::nullopt;
    }
    [[nodiscard]] std::vector<std::string> allFriendUserIds() const override {
        std::vector<std::string> ids;
        for (const auto& f : friends_) {
            ids.push_back(std::to_string(f.userId));
        }
        return ids;
    }
    [[nodiscard]] const std::vector<contentgen::GeneratedFriend>& friends() const { return friends_; }

private:
    std::vector<contentgen::GeneratedFriend> friends_;
    Address photoAddress_;
};

} // namespace gallerysupport
