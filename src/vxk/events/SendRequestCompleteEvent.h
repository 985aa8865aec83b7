/*
 * Builds on the aggregate status base and not the single-status one, so the status is a shared
 * pointer where its siblings have an optional.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/VXKResult.h"
#include "vxk/events/GenericAggregateStatusEvent.h"

namespace vxk {

// The SDK's completion of "sendRequestComplete", dispatched on the controller.
class SendRequestCompleteEvent : public GenericAggregateStatusEventOf<SendRequestCompleteEvent> {
public:
    static constexpr const char* SEND_REQUEST_COMPLETE = "sendRequestComplete";

    // Both the status and the result default to null; listeners test each before reading through
    // it.
    explicit SendRequestCompleteEvent(std::string type, std::shared_ptr<VXKAggregateStatus> status = nullptr,
                                      std::shared_ptr<VXKResult> result = nullptr, bool bubbles = false,
                                      bool cancelable = false)
        : GenericAggregateStatusEventOf(std::move(type), std::move(status), bubbles, cancelable),
          result(std::move(result)) {}

    std::shared_ptr<VXKResult> result;
};

} // namespace vxk
