#pragma once

#include <memory>

#include "r51core/social/ISocial.h"

namespace r51core::social {

// The defaults every network overrides where it differs: logs in nowhere, sends nothing, has no
// maps until it makes them.
class BaseSocialNetwork : public ISocial {
public:
    void dispose() override {}
    // Keeps the callbacks when the network is supported.
    void authenticate(const SocialNetworkInitializationData& startParameters, SocialCallback onLogin,
                      SocialCallback onUserData) override;
    void logout() override {}
    [[nodiscard]] bool doesSupportViral(const ViralVO&) const override { return false; }
    bool sendViral(const ViralVO&, const std::vector<std::string>&, ViralCallback) override { return false; }
    [[nodiscard]] bool isDataReady() const override { return isDataReady_; }
    [[nodiscard]] bool authenticated() const override { return authenticated_; }
    [[nodiscard]] bool disconnected() const override { return disconnected_; }
    [[nodiscard]] SocialUserVOPtr userVO() const override { return userVO_; }
    [[nodiscard]] const SocialUserMap* friendsDict() const override { return friends_.get(); }
    [[nodiscard]] const SocialUserMap* strangersDict() const override { return strangers_.get(); }
    [[nodiscard]] bool isTimedOut() const override { return false; }
    [[nodiscard]] int snType() const override { return 0; }
    void updateFriendsData(const platform::amf::Value&) override {}
    [[nodiscard]] bool isSupported() const override { return true; }

protected:
    // Dispatches "isready" with this network's bit on the manager when its data is ready.
    void onSocialNetworkReady();
    // Calls the held login callback, which stays held.
    void callLoginCallback();
    void callUserDataCallback();

    bool isDataReady_ = false;
    bool authenticated_ = false;
    bool disconnected_ = false;
    SocialUserVOPtr userVO_;
    std::shared_ptr<SocialUserMap> friends_;
    std::shared_ptr<SocialUserMap> strangers_;
    SocialCallback loginCallback_;
    SocialCallback userDataCallback_;
};

} // namespace r51core::social
