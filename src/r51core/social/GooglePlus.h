#pragma once

#include <memory>

#include "r51core/social/BaseSocialNetwork.h"

namespace r51core::social {

// The Google Plus network, bit 128, through the in-house SDK (`IVxkManager`). Off Android it runs
// on a placeholder record with no friends. It dispatches no "isready": readers poll isSNReady.
class GooglePlus : public BaseSocialNetwork {
public:
    static constexpr int FRIENDS_MAX = 100;
    static constexpr const char* PLACEHOLDER_WORD = "googleplayer";

    // Takes the SDK's session flag: a session already open loads the data at once.
    GooglePlus();

    void authenticate(const SocialNetworkInitializationData& startParameters, SocialCallback onLogin,
                      SocialCallback onUserData) override;
    void dispose() override;
    void logout() override;
    [[nodiscard]] int snType() const override { return 128; }

    // True unless the device is an Android device.
    [[nodiscard]] static bool isMockGameCenter();

private:
    void onSuccess();
    void onFailure();
    void loadData();
    void onFriendList(bool success);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace r51core::social
