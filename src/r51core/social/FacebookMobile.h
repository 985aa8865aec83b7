#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "r51core/social/BaseSocialNetwork.h"

namespace r51core::social {

// The Facebook network, bit 1. Off a device (`isMockFacebook`: neither Android nor iOS) it runs on
// built-in data: the login succeeds at once with a fixed own record and three friends, and every
// viral is answered at once. On a device it goes through the Facebook extension, which this build
// does not have: the extension's operations are the protected hooks below, whose defaults answer
// as an extension that holds no session and refuses every login.
class FacebookMobile : public BaseSocialNetwork {
public:
    static constexpr double AUTHENTICATION_WAIT_TIME = 180000;
    static constexpr const char* MOCK_PICTURE = "$CATALOG$/img/materials/$UISCALE$/mep_purple.png";
    static constexpr const char* USER_FIELDS = "id,installed,name,gender,picture";
    // The built-in own record's id and the three friends' ids and names; the local server gives
    // these ids to three of its generated friends.
    static constexpr const char* MOCK_ME_ID = "100001";
    static constexpr const char* MOCK_ME_NAME = "Desktop Player";
    static constexpr const char* MOCK_FRIEND_IDS[3] = {"100002", "100003", "100004"};
    static constexpr const char* MOCK_FRIEND_NAMES[3] = {"Ada Fenwick", "Bram Oakes", "Cleo Marsh"};

    FacebookMobile();
    ~FacebookMobile() override;

    void authenticate(const SocialNetworkInitializationData& startParameters, SocialCallback onLogin,
                      SocialCallback onUserData) override;
    // Stops a pending time-out and drops a pending login answer.
    void dispose() override;
    void logout() override;
    [[nodiscard]] bool doesSupportViral(const ViralVO&) const override { return true; }
    // Always true: "u2u_notif" is the request dialog, "newsfeed" the feed dialog (off a device both
    // answer at once with nothing); other kinds are taken and neither shown nor answered.
    bool sendViral(const ViralVO& viral, const std::vector<std::string>& receivers,
                   ViralCallback callback) override;
    [[nodiscard]] int snType() const override { return 1; }
    [[nodiscard]] bool isTimedOut() const override { return timedOut_; }

    [[nodiscard]] virtual bool isMockFacebook() const;
    // Reports the install with the app id, once per network.
    void logMobileInstall(const std::string& appId);

    // A Graph API user object read in order: "id", "gender", "name", "installed" (false when
    // absent), "picture"."data"."url"; fields that cannot be read are left empty.
    [[nodiscard]] static SocialUserVOPtr readUser(const platform::amf::Value& user);

protected:
    using Answer = std::function<void(const platform::amf::Value& reply)>;
    // The extension's operations.
    virtual bool obtainExtension() { return false; }
    virtual void initExtension(const std::string& /*appId*/) {}
    [[nodiscard]] virtual bool isSessionOpen() const { return false; }
    // Answers true for success; without the extension it refuses at once.
    virtual void openSessionWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                                std::function<void(bool success)> answer) {
        answer(false);
    }
    virtual void graphRequest(const std::string& /*path*/, const platform::amf::Value& /*parameters*/,
                              Answer answer) {
        answer(platform::amf::Value::undefined());
    }
    virtual void showDialog(const std::string& /*method*/, const platform::amf::Value& /*parameters*/,
                            Answer /*answer*/) {}
    virtual void closeSessionAndClearToken() {}
    virtual void reportInstall(const std::string& /*appId*/) {}

private:
    void reportOutcome(bool success);
    void loadMe();
    void onMe(const platform::amf::Value& me);
    void onFriends(const platform::amf::Value& answer);
    void cancelTimeout();
    [[nodiscard]] static platform::amf::Value mockMe();
    [[nodiscard]] static platform::amf::Value mockFriends();

    bool hasExtension_ = false;
    bool timedOut_ = false;
    std::uint64_t timeoutId_ = 0;
    // The one-shot relay: whichever of the login answer and the time-out comes first clears it, so
    // the other is dropped. Shared with the pending answer, which holds no pointer to this network
    // past its life.
    std::shared_ptr<bool> relay_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace r51core::social
