/*
 * Logs in through the SDK and fills the friend map from its friend list. A successful login runs
 * through `onSuccess`, which reports first and loads the data afterwards, so a login callback must
 * not count on the friends being there. The session flag is kept by the SDK; the constructor,
 * `authenticate` and `onSuccess` read it there, and `onFailure` writes it back.
 */
#include "r51core/social/GooglePlus.h"

#include <algorithm>

#include "backend/seams/IVxkManager.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/managers/DeviceConfigManager.h"

namespace r51core::social {

namespace {
::backend::seams::IVxkManager& sdk() {
    return ::backend::seams::SeamRegistry::instance().get<::backend::seams::IVxkManager>();
}
} // namespace

GooglePlus::GooglePlus() {
    // The map must exist before the session check, since `onSuccess` asks for the friend list and
    // its answer writes into this map.
    friends_ = std::make_shared<SocialUserMap>();
    if (sdk().authenicated()) {
        onSuccess();
    }
}

bool GooglePlus::isMockGameCenter() {
    return !managers::DeviceConfigManager::instance().deviceIsAndroid();
}

void GooglePlus::authenticate(const SocialNetworkInitializationData&, SocialCallback onLogin,
                              SocialCallback onUserData) {
    loginCallback_ = std::move(onLogin);
    userDataCallback_ = std::move(onUserData);
    if (isMockGameCenter()) {
        onSuccess();
        return;
    }
    if (!sdk().authenicated()) {
        std::weak_ptr<bool> alive = alive_;
        sdk().authenticate(
            [this, alive](const std::string&) {
                if (!alive.expired()) {
                    onSuccess();
                }
            },
            [this, alive](const std::string&) {
                if (!alive.expired()) {
                    onFailure();
                }
            });
        return;
    }
    // A session the SDK already holds (this network loaded its data when it was made): the login
    // is reported as the success it is, so the caller is not left waiting.
    authenticated_ = true;
    callLoginCallback();
}

void GooglePlus::onSuccess() {
    // Read from the SDK rather than assumed: off Android `authenticate` comes here without an SDK
    // login, and the reported outcome is whatever the flag says.
    authenticated_ = sdk().authenicated();
    callLoginCallback();
    loadData();
}

void GooglePlus::onFailure() {
    // Needs the old `authenticated_`, so it comes before the reset: a failure after a login counts
    // as a disconnect, a first one does not.
    disconnected_ = authenticated_;
    authenticated_ = false;
    // Clears the SDK's flag too, so that the next `authenticate` asks for a login instead of
    // taking the session as open.
    sdk().setAuthenicated(false);
    callLoginCallback();
}

void GooglePlus::loadData() {
    if (isMockGameCenter()) {
        auto me = std::make_shared<SocialUserVO>();
        me->snType = 128;
        me->socialId = PLACEHOLDER_WORD;
        me->name = PLACEHOLDER_WORD;
        userVO_ = me;
        isDataReady_ = true;
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    sdk().requestFriendList(
        [this, alive](const std::string&) {
            if (!alive.expired()) {
                onFriendList(true);
            }
        },
        [this, alive](const std::string&) {
            if (!alive.expired()) {
                onFriendList(false);
            }
        });
}

void GooglePlus::onFriendList(bool success) {
    if (success) {
        auto list = sdk().gpFriends();
        // A list of 250 is cut to its first 100 entries; one of 100 or fewer is kept whole.
        if (list.size() > static_cast<std::size_t>(FRIENDS_MAX)) {
            list.resize(FRIENDS_MAX);
        }
        for (const auto& entry : list) {
            auto user = std::make_shared<SocialUserVO>();
            user->socialId = entry.id;
            user->name = entry.userName;
            user->snType = 128;
            user->gender = "male";
            user->installed = true;
            (*friends_)[user->socialId] = user;
        }
    }
    // Set after a failed request as well, so code that polls for readiness is not held up by a
    // missing friend list.
    isDataReady_ = true;
}

void GooglePlus::dispose() {
    sdk().reset();
}

void GooglePlus::logout() {
    sdk().logout();
}

} // namespace r51core::social
