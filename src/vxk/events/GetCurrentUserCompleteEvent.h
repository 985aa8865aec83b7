/*
 * Brings the outcome of a current-user request to listeners: the optional status sits in the base,
 * the result and the user in shared pointers here.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/VXKResult.h"
#include "vxk/VXKUser.h"
#include "vxk/events/GenericStatusEvent.h"

namespace vxk {

// The SDK's completion of "getCurrentUserComplete", dispatched on the controller.
class GetCurrentUserCompleteEvent : public GenericStatusEventOf<GetCurrentUserCompleteEvent> {
public:
    static constexpr const char* GET_CURRENT_USER_COMPLETE = "getCurrentUserComplete";

    // Status, result and user have no defaults, so a creator must pass a null or an empty optional
    // explicitly.
    GetCurrentUserCompleteEvent(std::string type, std::optional<VXKStatus> status,
                                std::shared_ptr<VXKResult> result, std::shared_ptr<VXKUser> currentUser,
                                bool bubbles = false, bool cancelable = false)
        : GenericStatusEventOf(std::move(type), std::move(status), bubbles, cancelable),
          result(std::move(result)), currentUser(std::move(currentUser)) {}

    // A clone shares this object with its source, so a change made through one event shows in the
    // other.
    std::shared_ptr<VXKResult> result;
    std::shared_ptr<VXKUser> currentUser;
};

} // namespace vxk
