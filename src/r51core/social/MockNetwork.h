#pragma once

#include <functional>
#include <optional>
#include <string>

#include "r51core/social/BaseSocialNetwork.h"

namespace r51core::social {

// The community network, bit 8: friends are the player's neighbours, strangers random players
// the game suggests; requests to them go through the game server only. Counts as data-ready once
// both the neighbours and the strangers have answered, in either order.
class MockNetwork : public BaseSocialNetwork {
public:
    static constexpr const char* DEFAULT_NEIGHBOR_ID = "2";
    static constexpr const char* PLAY_ID = "PlayId";
    static constexpr const char* DEFAULT_FRIEND_IMAGE = "$CATALOG$/img/default_friend/$UISCALE$/tolv.jpg";
    static constexpr const char* ANONYMOUS_FRIEND_IMAGE = "$CATALOG$/img/default_friend/$UISCALE$/friend.jpg";

    MockNetwork();

    void authenticate(const SocialNetworkInitializationData& startParameters, SocialCallback onLogin,
                      SocialCallback onUserData) override;
    [[nodiscard]] bool isDataReady() const override { return friendsReady_ && strangersReady_; }
    [[nodiscard]] bool doesSupportViral(const ViralVO&) const override { return true; }
    // Answers at once with nothing: the request then goes on to the server.
    bool sendViral(const ViralVO& viral, const std::vector<std::string>& receivers,
                   ViralCallback callback) override;
    [[nodiscard]] int snType() const override { return 8; }
    void updateFriendsData(const platform::amf::Value& list) override;

    // A community user: named by the play id, "PlayId" + user id for an empty one; an absent play
    // id leaves the name empty.
    [[nodiscard]] static SocialUserVOPtr
    convertToSocialUser(const std::string& userId, std::optional<std::string> playId = std::string());

    // The neighbours' answer (a reply whose payload may hold `userPlayerDetailsList`).
    void takeNeighbours(const platform::amf::Value& payload);

protected:
    using StrangersSuccess = std::function<void(const platform::amf::Value& payload)>;
    using StrangersFailure = std::function<void()>;
    // The framework's version answers at once with nothing.
    virtual void getRandomUsersFromServer(StrangersSuccess onSuccess, StrangersFailure onFailure);
    // Runs inside the login after the maps are made and the strangers fetch has been asked for.
    virtual void afterLoginStarted() {}

    void onStrangers(const platform::amf::Value& payload);
    void onStrangersFailed();

    bool friendsReady_ = false;
    bool strangersReady_ = false;
};

} // namespace r51core::social
