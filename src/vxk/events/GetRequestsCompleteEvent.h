/*
 * Delivers a list of shared requests together with the optional status of the base.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/VXKRequest.h"
#include "vxk/events/GenericStatusEvent.h"

namespace vxk {

// The SDK's completion of "getRequestsComplete", dispatched on the controller.
class GetRequestsCompleteEvent : public GenericStatusEventOf<GetRequestsCompleteEvent> {
public:
    static constexpr const char* GET_REQUESTS_COMPLETE = "getRequestsComplete";

    GetRequestsCompleteEvent(std::string type, std::optional<VXKStatus> status,
                             std::optional<std::vector<std::shared_ptr<VXKRequest>>> requests = std::nullopt,
                             bool bubbles = false, bool cancelable = false)
        : GenericStatusEventOf(std::move(type), std::move(status), bubbles, cancelable) {
        // A missing list becomes an empty one: listeners can loop without a test, but cannot tell
        // "no list" from "no requests".
        if (requests) {
            this->requests = std::move(*requests);
        }
    }

    // Copying the event copies the vector, while the requests themselves stay shared.
    std::vector<std::shared_ptr<VXKRequest>> requests;
};

} // namespace vxk
