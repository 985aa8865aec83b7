#pragma once

#include <string>

#include "platform/core/Event.h"

namespace r51core::social {

// The account the game is synced with changed; `softRefreshHappens` says a soft restart follows.
class AccountEvent : public platform::EventBase<AccountEvent> {
public:
    static constexpr const char* SYNC_ACCOUNT_CHANGED = "syncAccountChanged";

    explicit AccountEvent(std::string type, bool softRefreshHappens_ = false)
        : EventBase(std::move(type)), softRefreshHappens(softRefreshHappens_) {}
    bool softRefreshHappens = false;
};

} // namespace r51core::social
