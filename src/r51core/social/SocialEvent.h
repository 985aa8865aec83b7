#pragma once

#include <string>

#include "platform/core/Event.h"

namespace r51core::social {

// A network's login or data changed; `sn` is the network's bit (SocialInterfaceType).
class SocialEvent : public platform::EventBase<SocialEvent> {
public:
    static constexpr const char* IS_READY = "isready";
    static constexpr const char* SOCIAL_NETWORK_AUTHENTICATED = "snauthenticated";
    // The failed network has already been taken out of the registry.
    static constexpr const char* SOCIAL_NETWORK_AUTHENTICATION_FAILED = "snauthenticationfailed";
    static constexpr const char* SOCIAL_NETWORK_DISCONNECTED = "sndisconnected";
    static constexpr const char* SOCIAL_NETWORK_TIMEDOUT = "sntimedout";
    static constexpr const char* USER_DATA_RETRIEVED = "userDataRetrieved";

    explicit SocialEvent(std::string type, int sn_ = 0) : EventBase(std::move(type)), sn(sn_) {}
    int sn = 0;
};

} // namespace r51core::social
