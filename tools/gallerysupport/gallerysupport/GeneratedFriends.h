#pragma once
// The content generator's friends put where the game reads its friends: their game details in the
// friends data of the player's social networks manager, their profiles and the player's own on the
// social interfaces manager's Facebook and Game Center networks. For the scene-complete board in the
// tests, the UI gallery and the benchmark; only programs that link the game include it.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ResultArt.h"
#include "backend/VO/VessUserServerInfoForNeighborsVO.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/social/BaseSocialNetwork.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "r51core/social/SocialUserVO.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/SocialFriendProfiles.h"
#include "vess/managers/UserSocialNetworksManager.h"

namespace gallerysupport {

// A network that logs in nowhere and holds the profiles it is given.
class ProfilesNetwork final : public r51core::social::BaseSocialNetwork {
public:
    ProfilesNetwork(int bit, bool loggedIn, r51core::social::SocialUserVOPtr me,
                    std::shared_ptr<r51core::social::SocialUserMap> friends)
        : bit_(bit) {
        authenticated_ = loggedIn;
        isDataReady_ = true;
        userVO_ = std::move(me);
        friends_ = std::move(friends);
        strangers_ = std::make_shared<r51core::social::SocialUserMap>();
    }
    void authenticate(const r51core::social::SocialNetworkInitializationData&,
                      r51core::social::SocialCallback, r51core::social::SocialCallback) override {}
    [[nodiscard]] int snType() const override { return bit_; }

private:
    int bit_;
};

// A photo's address is made from its generated path.
class GeneratedFriends {
public:
    using Address = std::function<std::string(const std::string& path)>;
    using Profile = vess::managers::SocialFriendProfiles::SocialUserVO;

    GeneratedFriends(std::vector<contentgen::GeneratedFriend> friends, Address photoAddress)
        : friends_(std::move(friends)), photoAddress_(std::move(photoAddress)) {}
    GeneratedFriends(std::vector<contentgen::GeneratedFriend> friends, const std::string& photoBase)
        : GeneratedFriends(std::move(friends),
                           [photoBase](const std::string& path) { return photoBase + path; }) {}

    // The player's profile on the networks of `authenticated`'s bits, the ones logged in.
    std::optional<Profile> me;
    std::uint32_t authenticated = 0;
    // Server ids whose details are missing.
    std::vector<std::int32_t> withoutDetails;

    // Puts the friends in as the fields stand. The friends data of a manager already started keeps
    // what it holds, so a running game's own friends stay; the two networks are replaced.
    void install() const {
        auto& manager = vess::managers::UserSocialNetworksManager::instance();
        if (!manager.friendsData()) {
            manager.initialize();
        }
        std::vector<vess::managers::FriendsData::Record> records;
        for (const auto& f : friends_) {
            if (std::find(withoutDetails.begin(), withoutDetails.end(), f.serverId) != withoutDetails.end()) {
                continue;
            }
            auto record = std::make_shared<backend::VO::VessUserServerInfoForNeighborsVO>();
            record->snfType = f.network;
            record->snfId = f.socialId;
            // Every player's friend: its user id is its server id where none is given.
            record->userId = f.userId != 0 ? f.userId : f.serverId;
            record->serverId = f.serverId;
            record->level = f.level;
            records.push_back(std::move(record));
        }
        manager.friendsData()->addFriendDetails(records);

        using r51core::backend::SocialNetworkEnum;
        for (const std::uint32_t bit :
             {SocialNetworkEnum::FACEBOOK_TYPE, SocialNetworkEnum::GAME_CENTER_TYPE}) {
            auto profiles = std::make_shared<r51core::social::SocialUserMap>();
            for (const auto& f : friends_) {
                if (SocialNetworkEnum::getSNTypeBySNShortName(f.network) == bit) {
                    (*profiles)[f.socialId] =
                        user(bit, f.socialId, f.name, f.picture.empty() ? "" : photoAddress_(f.picture));
                }
            }
            auto own = me ? user(bit, "me", me->name, me->picture) : nullptr;
            r51core::social::SocialInterfacesManager::instance().authenticateSocialNetwork(
                bit, {},
                std::make_shared<ProfilesNetwork>(static_cast<int>(bit), (authenticated & bit) != 0,
                                                  std::move(own), std::move(profiles)));
        }
    }
    [[nodiscard]] const std::vector<contentgen::GeneratedFriend>& friends() const { return friends_; }

private:
    static r51core::social::SocialUserVOPtr user(std::uint32_t bit, const std::string& socialId,
                                                 const std::string& name, const std::string& picture) {
        auto u = std::make_shared<r51core::social::SocialUserVO>();
        u->socialId = socialId;
        u->name = name;
        u->picture = picture;
        u->snType = bit;
        return u;
    }

    std::vector<contentgen::GeneratedFriend> friends_;
    Address photoAddress_;
};

} // namespace gallerysupport
