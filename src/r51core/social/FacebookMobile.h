#pragma once

#include <cstdint>
#include <memory>

#include "r51core/social/BaseSocialNetwork.h"

namespace r51core::social {

// The Facebook network, bit 1. This build has no Facebook extension: on every platform it is
// built in (`isMockFacebook` off a device), which logs in at once with a fixed own record and
// three friends. On a device without the extension the login fails.
class FacebookMobile : public BaseSocialNetwork {
public:
    static constexpr double AUTHENTICATION_WAIT_TIME = 180000;
    static constexpr const char* MOCK_PICTURE = "$CATALOG$/img/materials/$UISCALE$/mep_purple.png";
    // The built-in own record's id and the three friends' ids; the local server gives these ids to
    // three of its generated friends.
    static constexpr const char* MOCK_ME_ID = "100001";
    static constexpr const char* MOCK_FRIEND_IDS[3] = {"100002", "100003", "100004"};

    FacebookMobile();
    ~FacebookMobile() override;

    void authenticate(const SocialNetworkInitializationData& startParameters, SocialCallback onLogin,
                      SocialCallback onUserData) override;
    void dispose() override;
    void logout() override;
    [[nodiscard]] bool doesSupportViral(const ViralVO&) const override { return true; }
    bool sendViral(const ViralVO& viral, const std::vector<std::string>& receivers,
                   ViralCallback callback) override;
    [[nodiscard]] int snType() const override { return 1; }
    [[nodiscard]] bool isTimedOut() const override { return timedOut_; }

    // Neither Android nor iOS.
    [[nodiscard]] static bool isMockFacebook();
    // Reports the install once per network; without the extension it is only logged.
    void logMobileInstall(const std::string& appId);

    // Reads a Graph API user object ("id", "gender", "name", "installed", "picture.data.url").
    [[nodiscard]] static SocialUserVOPtr readUser(const platform::amf::Value& user);

private:
    void reportOutcome(bool success);
    void loadMe();
    void onMe(const platform::amf::Value& me);
    void onFriends(const platform::amf::Value& answer);
    [[nodiscard]] static platform::amf::Value mockMe();
    [[nodiscard]] static platform::amf::Value mockFriends();

    bool timedOut_ = false;
    bool installReported_ = false;
    std::uint64_t timeoutId_ = 0;
    // Tells a late login answer that this attempt is over.
    std::shared_ptr<bool> relayAlive_;
};

} // namespace r51core::social
