#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "r51core/backend/VO/CallbackPair.h"

namespace vess::messagecenter {

// "appRequest.processRequest" as the tiles and holders send it: "ACCEPT_SEND_ALL", the sub-action,
// the type and the ids joined by ",". A failure does nothing but log: the request stays listed.
struct ProcessRequest {
    using TransportPtr = r51core::backend::VO::TransportVOPtr;

    static void send(std::string_view subAction, std::int32_t requestType, const std::string& ids,
                     std::function<void(const TransportPtr&)> onSuccess);
    // An accepted invitation's reply names the new friends: both lists go to the friends data.
    static void updateFriends(const TransportPtr& reply);
};

} // namespace vess::messagecenter
