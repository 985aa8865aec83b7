/*
 * Reports a friends request by its result alone: it derives from the platform's EventBase and not
 * from the status events, so it has no status to read.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "vxk/VXKResult.h"

namespace vxk {

// The SDK's completion of "getGameCenterFriendsComplete", dispatched on the controller.
class GetGameCenterFriendsCompleteEvent : public platform::EventBase<GetGameCenterFriendsCompleteEvent> {
public:
    static constexpr const char* GET_GAMECENTER_FRIENDS_COMPLETE = "getGameCenterFriendsComplete";

    explicit GetGameCenterFriendsCompleteEvent(std::string type, std::shared_ptr<VXKResult> result = nullptr,
                                               bool bubbles = false, bool cancelable = false)
        : EventBase(std::move(type), bubbles, cancelable), result(std::move(result)) {}

    // Null by default; a listener has to test it, as no other field here tells of the outcome.
    std::shared_ptr<VXKResult> result;
};

} // namespace vxk
