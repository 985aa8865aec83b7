/*
 * Answers a login on the spot with a user built from the device id. Both callbacks run inside
 * `authenticate`, which does not touch `authenticated_`, so a caller must be ready to hear the
 * outcome before the call returns.
 */
#include "r51core/social/DeviceNetwork.h"

#include "r51core/managers/DeviceConfigManager.h"

namespace r51core::social {

DeviceNetwork::DeviceNetwork(unsigned bit) : bit_(bit) {
    friends_ = std::make_shared<SocialUserMap>();
    strangers_ = std::make_shared<SocialUserMap>();
}

void DeviceNetwork::authenticate(const SocialNetworkInitializationData&, SocialCallback onLogin,
                                 SocialCallback onUserData) {
    loginCallback_ = std::move(onLogin);
    userDataCallback_ = std::move(onUserData);
    auto me = std::make_shared<SocialUserVO>();
    me->socialId = managers::DeviceConfigManager::instance().deviceUid();
    me->snType = bit_;
    me->installed = true;
    userVO_ = me;
    // The record is stored first, so a callback that asks the network for its user finds it.
    callLoginCallback();
    callUserDataCallback();
}

bool DeviceNetwork::sendViral(const ViralVO&, const std::vector<std::string>&, ViralCallback callback) {
    if (callback) {
        callback(platform::amf::Value::undefined());
    }
    return true;
}

} // namespace r51core::social
