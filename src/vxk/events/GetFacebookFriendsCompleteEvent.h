/*
 * Couples the optional status of the base with a shared result; cloning goes through the base
 * template and so keeps both.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/VXKResult.h"
#include "vxk/events/GenericStatusEvent.h"

namespace vxk {

// The SDK's completion of "getFacebookFriendsComplete", dispatched on the controller.
class GetFacebookFriendsCompleteEvent : public GenericStatusEventOf<GetFacebookFriendsCompleteEvent> {
public:
    static constexpr const char* GET_FACEBOOK_FRIENDS_COMPLETE = "getFacebookFriendsComplete";

    // The status must be given, if only as nullopt, while the result may be left out.
    GetFacebookFriendsCompleteEvent(std::string type, std::optional<VXKStatus> status,
                                    std::shared_ptr<VXKResult> result = nullptr, bool bubbles = false,
                                    bool cancelable = false)
        : GenericStatusEventOf(std::move(type), std::move(status), bubbles, cancelable),
          result(std::move(result)) {}

    // Null when the creator passed none, so listeners test it before use.
    std::shared_ptr<VXKResult> result;
};

} // namespace vxk
