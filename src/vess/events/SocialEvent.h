#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vess::events {

// A social network's state changed; `sn` is the network's bit (1 Facebook, 2 Game Center, 128
// Google Plus).
class SocialEvent : public platform::EventBase<SocialEvent> {
public:
    static constexpr const char* IS_READY = "isready";
    static constexpr const char* SN_AUTHENTICATION_FAILED = "snauthenticationfailed";

    SocialEvent(std::string type, int sn_) : EventBase(std::move(type)), sn(sn_) {}
    int sn = 0;
};

} // namespace vess::events
