#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "r51core/social/SocialNetworkInitializationData.h"
#include "r51core/social/SocialUserVO.h"
#include "r51core/social/ViralVO.h"

namespace r51core::social {

class ISocial;

// Called with the network once its login outcome (or its own record) is known.
using SocialCallback = std::function<void(ISocial& network)>;
// Called once with the network's answer to a viral: its reply, or undefined for nothing.
using ViralCallback = std::function<void(const platform::amf::Value& reply)>;

// One social network, registered under its bit in SocialInterfacesManager.
class ISocial {
public:
    virtual ~ISocial() = default;

    // Stops the network's timers and waits; the registry's reset calls it.
    virtual void dispose() = 0;
    // `onUserData` may be empty.
    virtual void authenticate(const SocialNetworkInitializationData& startParameters, SocialCallback onLogin,
                              SocialCallback onUserData) = 0;
    virtual void logout() = 0;
    [[nodiscard]] virtual bool doesSupportViral(const ViralVO& viral) const = 0;
    // `receivers` (social ids) may be empty and `callback` unset; true when the viral was taken.
    virtual bool sendViral(const ViralVO& viral, const std::vector<std::string>& receivers,
                           ViralCallback callback) = 0;
    [[nodiscard]] virtual bool isDataReady() const = 0;
    [[nodiscard]] virtual bool authenticated() const = 0;
    [[nodiscard]] virtual bool disconnected() const = 0;
    // The player's own record, or null.
    [[nodiscard]] virtual SocialUserVOPtr userVO() const = 0;
    // Null where the network has no such map (yet).
    [[nodiscard]] virtual const SocialUserMap* friendsDict() const = 0;
    [[nodiscard]] virtual const SocialUserMap* strangersDict() const = 0;
    [[nodiscard]] virtual bool isTimedOut() const = 0;
    [[nodiscard]] virtual int snType() const = 0;
    // Merges player detail records (`user_id`, `play_id`) into the friends.
    virtual void updateFriendsData(const platform::amf::Value& list) = 0;
    [[nodiscard]] virtual bool isSupported() const = 0;
};

} // namespace r51core::social
