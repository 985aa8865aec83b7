/*
 * Holds a network's login and user data callbacks and passes on its readiness. authenticate() only
 * stores the callbacks; a derived network calls them through the protected helpers, and each stays
 * held for further calls.
 */
#include "r51core/social/BaseSocialNetwork.h"

#include "r51core/social/SocialEvent.h"
#include "r51core/social/SocialInterfacesManager.h"

namespace r51core::social {

void BaseSocialNetwork::authenticate(const SocialNetworkInitializationData&, SocialCallback onLogin,
                                     SocialCallback onUserData) {
    // An unsupported network keeps whatever callbacks it had and calls neither here.
    if (!isSupported()) {
        return;
    }
    loginCallback_ = std::move(onLogin);
    userDataCallback_ = std::move(onUserData);
}

void BaseSocialNetwork::onSocialNetworkReady() {
    if (isDataReady()) {
        SocialInterfacesManager::instance().dispatchEvent(SocialEvent(SocialEvent::IS_READY, snType()));
    }
}

void BaseSocialNetwork::callLoginCallback() {
    // A copy: the manager's handler may start another login on this network, replacing it.
    auto callback = loginCallback_;
    if (callback) {
        callback(*this);
    }
}

void BaseSocialNetwork::callUserDataCallback() {
    auto callback = userDataCallback_;
    if (callback) {
        callback(*this);
    }
}

} // namespace r51core::social
